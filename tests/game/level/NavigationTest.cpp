/*
 * Covers the ways out of a running level: failing, pausing, restarting, going home and moving on
 * to the next level. The tests raise the shared flags in GameConstants or call the manager's
 * button handlers, then step the engine and measure how much game time passes before a panel or
 * scene changes. Failing and pausing set the time scale to 0, so the handlers that leave those
 * states must set it back to 1 for later waits to run.
 */
#include <string>

#include "LevelFixture.h"

namespace vigil::test {
namespace {

using game::GameConstants;

class Navigation : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // An empty scene is enough: it gives a load of "MainMenu" a target whose name can be read
    // back.
    t.engine().registerScene("MainMenu", [](Scene&) {});
  }
  // Game time until the scene on screen is `name` and has run a frame.
  double untilScene(const std::string& name) {
    const std::string before = t.engine().activeSceneName();
    return stepUntil([&] {
      return t.engine().activeSceneName() == name && t.engine().clock().frameCount > 0 &&
             (name != before || !active("Panels/Loading"));
    });
  }
};

TEST_F(Navigation, FailingStopsTheGameOneSecondAfterTheFlagWithTheFailPanel) {
  load(1, 5);
  t.stepSeconds(0.5);
  GameConstants::isLevelFail = true;
  t.step();
  EXPECT_FALSE(active("Panels/Fail"));
  EXPECT_NEAR(stepUntil([&] { return active("Panels/Fail"); }), 1.0, 1e-6);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(GameConstants::showBanner);
  // The flag stays up; the panel came once.
  t.stepSeconds(2);
  EXPECT_EQ(t.log().count("Game Over False"), 1);
  EXPECT_EQ(designEvents().back(), "LevelFailCarMode:LevelNO:5");
}

TEST_F(Navigation, PauseHoldsGameTimeUntilResumed) {
  load(1, 2);
  // One kill meets the goal of this level, and the dark screen confirms that the completion is
  // under way before the pause.
  GameConstants::enemyDeadCount = 1;
  t.step();
  ASSERT_TRUE(screenDark());
  gpm().pauseGame();
  EXPECT_TRUE(active("Panels/Pause"));
  EXPECT_TRUE(GameConstants::pauseCheck);
  const double pausedAt = now();
  t.stepSeconds(5);
  // Nothing that waits on game time has come due.
  EXPECT_EQ(now(), pausedAt);
  EXPECT_FALSE(active("Panels/Complete"));
  gpm().resumeGame();
  EXPECT_FALSE(active("Panels/Pause"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  // The completion's 1.3 s had not begun to pass.
  EXPECT_NEAR(stepUntil([&] { return active("Panels/Complete"); }), 1.3, 1e-6);
}

TEST_F(Navigation, RestartReloadsTheSameLevelAtOnce) {
  load(2, 6);
  GameConstants::isLevelFail = true;
  // The 1.5 s outlast the one-second delay, so the restart begins with the fail panel up and time
  // stopped.
  t.stepSeconds(1.5);
  ASSERT_TRUE(active("Panels/Fail"));
  gpm().restartGame();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  t.step();
  EXPECT_FALSE(active("Panels/Fail"));
  EXPECT_FALSE(GameConstants::isLevelFail);
  EXPECT_EQ(GameConstants::activeLevel, 6);
  EXPECT_TRUE(active("BikeLevels/6"));
}

TEST_F(Navigation, HomeGoesToTheMainMenuThreeSecondsAfterThePress) {
  load(1, 3);
  gpm().pauseGame();
  gpm().toMainMenu();
  EXPECT_TRUE(active("Panels/Loading"));
  // The menu runs at full speed again.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  // The expected 3.1 s are the three-second wait plus one frame of 0.1 s.
  EXPECT_NEAR(stepUntil([&] { return t.engine().activeSceneName() == "MainMenu"; }), 3 + dt, 1e-6);
}

TEST_F(Navigation, ContinueLoadsTheNextLevelBehindTheLoadingPanel) {
  load(1, 3);
  gpm().LevelComplete();
  t.step();
  gpm().continueBtn();
  EXPECT_TRUE(active("Panels/Loading"));
  // The panel is looked up again on each step, because the reload replaces the scene's objects and
  // a kept reference would belong to the old scene.
  const double took = stepUntil([&] { return !t.engine().find("Panels/Loading")->activeSelf(); });
  EXPECT_NEAR(took, 2.5 + dt, 1e-6);
  EXPECT_TRUE(active("CarLevels/4"));

  gpm().LevelComplete();
  t.step();
  // This way on shows no loading panel and needs no wait: a single step brings up level 5.
  gpm().gotoNextLevel();
  t.step();
  EXPECT_TRUE(active("CarLevels/5"));
  EXPECT_FALSE(active("Panels/Complete"));
}

}  // namespace
}  // namespace vigil::test
