/*
 * Counts a level's time down by the frame time, splits it into minutes and seconds and writes them
 * to the text. startTimer sets the time and starts a routine that refreshes the text as well,
 * until stop is set. Running low raises the shared fail flag.
 */
#include "level/Timer.h"

#include <cmath>
#include <string>

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "math/Format.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::game {

void Timer::reflect(ClassBuilder& c) {
  c.field("timeLeft", &Timer::timeLeft)
      .field("stop", &Timer::stop)
      .field("minutes", &Timer::minutes)
      .field("seconds", &Timer::seconds)
      .field("text", &Timer::text)
      .method("startTimer", &Timer::startTimer);
}

float Timer::limitFor(int level) {
  switch (level) {
    case 1:
    case 2:
      return 90;
    case 3:
    case 4:
      return 120;
    case 5:
      return 180;
    case 6:
      return 230;
    case 7:
      return 260;
    default:
      return 300;
  }
}

void Timer::start() {
  startTimer(limitFor(GameConstants::activeLevel));
}

void Timer::update() {
  countDown();
}

void Timer::startTimer(float from) {
  stop = false;
  timeLeft = from;
  // Counts once at once, so the text is right before the first update.
  countDown();
  startRoutine(keepShowing());
}

void Timer::countDown() {
  if (stop) return;
  timeLeft -= Time::deltaTime();
  // 125.4 s gives 2 minutes and 5.4 seconds, shown as "2:05". Below zero the floor gives -1, which
  // marks the end.
  minutes = std::floor(timeLeft / 60);
  // Never 60: a display of "0:60" would read as a minute more.
  seconds = std::fmin(std::fmod(timeLeft, 60.0f), 59.0f);
  if (minutes < 0) {
    stop = true;
    minutes = 0;
    seconds = 0;
  }
  show();
  // Written again on each count until stop, so clearing it in between does not last.
  if (timeLeft <= 1) GameConstants::isLevelFail = true;
}

void Timer::show() {
  if (!text) return;
  std::string secondsText = Format::fixed(static_cast<double>(seconds), 0);
  if (secondsText.size() < 2) secondsText.insert(0, "0");
  text->setText(Format::fixed(static_cast<double>(minutes), 0) + ":" + secondsText);
}

Routine Timer::keepShowing() {
  while (!stop) {
    show();
    co_await WaitForSeconds{0.2f};
  }
}

}  // namespace vigil::game
