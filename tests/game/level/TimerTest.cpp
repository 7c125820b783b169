/*
 * Tests the level countdown: its limit per level, the text it shows, losing the level near the end
 * and standing still while paused. Most tests write the remaining time directly and then step
 * single frames of 0.1 s, so the expected values allow for what those frames take off. The loss is
 * flagged while time is still left, and the clock runs on to zero after it.
 */
#include <string>

#include "LevelFixture.h"
#include "level/Timer.h"

namespace vigil::test {
namespace {

using game::GameConstants;

constexpr float frame = 0.1f;  // the fixture's frame

class Countdown : public LevelFixture {
 protected:
  // Each call builds a new scene and points timer at its new component; the earlier pointer must
  // not be used after it.
  void loadTimed(int level) {
    load(1, level, [this](Scene& s, game::GamePlayManager&, game::LevelManager&) {
      timer = &s.createObject("LevelTimer").addComponent<game::Timer>();
      timer->text = &s.createObject("Clock").addComponent<Text>();
    });
  }
  std::string clock() { return timer->text->text(); }

  game::Timer* timer = nullptr;
};

TEST_F(Countdown, EachLevelStartsFromItsLimit) {
  struct Case {
    int level;
    float seconds;
  };
  for (const Case& c : {Case{1, 90}, Case{2, 90}, Case{3, 120}, Case{4, 120}, Case{5, 180},
                        Case{6, 230}, Case{7, 260}, Case{8, 300}, Case{9, 300}, Case{10, 300}}) {
    EXPECT_EQ(game::Timer::limitFor(c.level), c.seconds) << c.level;
  }
  // The first frame counts twice: the start's own step and the frame's.
  loadTimed(6);
  EXPECT_EQ(clock(), "3:50");
  // At 0.1 s a frame this is 229.8 s, which still shows as 3:50 because the clock rounds to the
  // nearest second.
  EXPECT_NEAR(timer->timeLeft, 230 - 2 * dt, 1e-4);
  loadTimed(10);
  EXPECT_NEAR(timer->timeLeft, 300 - 2 * dt, 1e-4);
}

TEST_F(Countdown, ShowsMinutesAndSecondsAndNeverSixtySeconds) {
  loadTimed(1);
  struct Case {
    float left;  // after the frame
    const char* shown;
  };
  // Values round to the nearest second, so 89.9 gives 1:30 and 1.5 gives 0:02. 59.7 would round to
  // 60 and is held at 0:59.
  for (const Case& c : {Case{59.7f, "0:59"}, Case{61.2f, "1:01"}, Case{89.9f, "1:30"},
                        Case{10.4f, "0:10"}, Case{1.5f, "0:02"}}) {
    // The step takes one frame off again, leaving c.left when the text is written.
    timer->timeLeft = c.left + frame;
    t.step();
    EXPECT_EQ(clock(), c.shown) << c.left;
  }
  EXPECT_FALSE(GameConstants::isLevelFail);
}

TEST_F(Countdown, TheLastSecondLosesTheLevelAndTheClockStopsAtZero) {
  loadTimed(2);
  // Starts at 1.15 s: the first step leaves 1.05 and the second 0.95, so the loss falls exactly on
  // the second.
  timer->timeLeft = 0.95f + 2 * frame;
  t.step();
  EXPECT_FALSE(GameConstants::isLevelFail);
  t.step();
  // Less than a second left, shown as 0:01.
  EXPECT_TRUE(GameConstants::isLevelFail);
  EXPECT_EQ(clock(), "0:01");
  // From 0.95 s, ten frames of 0.1 s are the first to bring the time below zero, hence 1.0 s.
  EXPECT_NEAR(stepUntil([&] { return timer->stop; }), 1.0, 1e-4);
  EXPECT_EQ(clock(), "0:00");
  const float stoppedAt = timer->timeLeft;
  t.stepSeconds(1);
  EXPECT_EQ(timer->timeLeft, stoppedAt);
  EXPECT_EQ(clock(), "0:00");
  EXPECT_TRUE(active("Panels/Fail"));
}

TEST_F(Countdown, StandsStillWhilePaused) {
  loadTimed(4);
  gpm().pauseGame();
  const float left = timer->timeLeft;
  t.stepSeconds(3);
  EXPECT_EQ(timer->timeLeft, left);
}

}  // namespace
}  // namespace vigil::test
