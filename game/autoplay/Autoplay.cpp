#include "autoplay/Autoplay.h"

#include <cstdio>
#include <glm/geometric.hpp>

#include "app/Application.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "math/Format.h"

namespace vigil::game {
namespace {

constexpr const char* gamePlayScene = "GamePlay";
// The way ahead is looked along across a car's width and some room; lanes are joined where
// one line between them is clear.
constexpr float wayHalfWidth = 2.5f;
// Real seconds between two presses on the panels: the press has been answered by then.
constexpr double touchInterval = 0.5;
// An enemy further off than this does not call the hero away from a trigger on show.
constexpr float enemyCalls = 80;

void printLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

Autoplay::Autoplay(Application& app, Settings settings)
    : app_(app),
      settings_(std::move(settings)),
      pad_(app.input()),
      sight_(wayHalfWidth),
      laneSight_(0),
      view_(app.engine()),
      route_(sight_, [this]() -> const LaneGraph& { return view_.lanes(laneSight_); }) {
  if (!settings_.report) settings_.report = printLine;
}

std::string Autoplay::resultLine(const Result& result) {
  const char* word = result.outcome == Outcome::Complete ? "complete"
                     : result.outcome == Outcome::Failed ? "failed"
                                                         : "timeout";
  return std::string("result: ") + word + " " + Format::fixed(result.seconds, 1) + " s";
}

void Autoplay::sceneActivated(Scene& scene) {
  inLevel_ = scene.name() == gamePlayScene;
  resultShown_ = false;
  since_ = app_.engine().clock().time;
  view_.forget();
  route_.replan();
  switchTo(Mode::Waiting);
}

void Autoplay::endFrame() {
  // Playing on in a window, the bot leaves the menus to the player and waits for a level.
  if (ended_ || (!inLevel_ && settings_.keepPlaying)) return;
  const FrameClock& clock = app_.engine().clock();
  if (clock.time - since_ > settings_.timeLimit) {
    finish(Outcome::Timeout);
    return;
  }
  if (!inLevel_) return;
  view_.refresh(clock.unscaledTime);
  panels_.read(app_.ui());
  if (panels_.result() != PanelHandler::Result::None && !resultShown_) {
    resultShown_ = true;
    finish(panels_.result() == PanelHandler::Result::Complete ? Outcome::Complete
                                                              : Outcome::Failed);
    if (ended_) return;
  }
  if (const auto at = panels_.nextPress(settings_.keepPlaying);
      at && clock.unscaledTime >= nextTouch_) {
    pad_.touch(*at);
    nextTouch_ = clock.unscaledTime + touchInterval;
  }
  if (resultShown_) {
    switchTo(Mode::Waiting);
    return;
  }
  play(clock.time);
}

void Autoplay::applicationQuit() {
  // A run cut short before its result (its frames ran out) never reached one.
  if (!ended_ && !settings_.keepPlaying) finish(Outcome::Timeout);
}

void Autoplay::play(double now) {
  if (GameObject* hero = view_.hero()) {
    fight(*hero, now);
  } else if (GameObject* vehicle = view_.vehicle()) {
    drive(*vehicle, now);
  } else {
    switchTo(Mode::Waiting);
  }
}

void Autoplay::drive(GameObject& vehicle, double now) {
  switchTo(Mode::Driving);
  const Vec3 at = LineOfSight::groundBelow(vehicle.transform().position());
  const std::optional<Vec3> goal = view_.nextTrigger(at);
  if (!goal) {
    // Nothing to drive to (the crime scene reached, the hero about to get out).
    pad_.release();
    driver_.reset();
    return;
  }
  constexpr float lookOut = 30;  // metres ahead it watches for traffic
  driver_.drive(vehicle, route_.wayAhead(at, *goal), view_.trafficAhead(vehicle, lookOut), now,
                pad_);
  if (driver_.backedOff()) route_.replan();
}

void Autoplay::fight(GameObject& hero, double now) {
  switchTo(Mode::OnFoot);
  const Vec3 at = hero.transform().position();
  std::optional<Vec3> enemy = view_.nearestEnemy(at);
  const std::optional<Vec3> trigger = view_.nextTrigger(at);
  if (enemy && trigger && glm::distance(*enemy, at) > enemyCalls) enemy.reset();
  fighter_.play(hero, enemy, trigger, view_.cameraYaw(), now, pad_);
}

void Autoplay::switchTo(Mode mode) {
  if (mode == mode_) return;
  pad_.release();
  driver_.reset();
  fighter_.reset();
  route_.replan();
  mode_ = mode;
}

void Autoplay::finish(Outcome outcome) {
  const Result result{outcome, app_.engine().clock().time - since_};
  results_.push_back(result);
  const std::string line = resultLine(result);
  Log::info("autoplay " + line);
  settings_.report(line);
  if (outcome != Outcome::Timeout && settings_.keepPlaying) return;
  ended_ = true;
  pad_.release();
  Application::quit(outcome == Outcome::Timeout ? 1 : 0);
}

}  // namespace vigil::game
