#include <string>

#include "InputDriver.h"
#include "LevelFixture.h"
#include "ads/AdServices.h"
#include "level/Timer.h"

namespace vigil::test {
namespace {

using game::GameConstants;

// The game's own gameplay scene from its content, played as a player would: the briefing read
// and closed, the drive through the checkpoints to the crime scene, the fight (the enemies'
// deaths counted as their code counts them), and the panels' buttons pressed where they are
// drawn.
class GamePlayFlow : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(openGameContent());
  }
  void play(int mode, int level) { loadContentLevel(mode, level); }
  void press(const std::string& path) { ASSERT_TRUE(input.pressButton(path)) << path; }
  // Reads the briefing to its end and closes it.
  void closeBriefing() {
    ASSERT_GE(stepUntil([&] { return active("BriefingCanvas/Briefing/OK"); }, 20), 0);
    press("BriefingCanvas/Briefing/OK");
    EXPECT_FALSE(active("BriefingCanvas/Briefing"));
  }
  // Drives the car into a trigger of the level: it stops there for a physics step or two.
  void driveInto(const std::string& path) {
    GameObject& car = object("PlayerCar");
    Vec3 at = object(path).transform().position();
    at.y = 1;
    car.transform().setPosition(at);
    t.step(2);
  }

  InputDriver input{t};
};

TEST_F(GamePlayFlow, ALevelFromTheStartToTheCompletionPanel) {
  play(1, 4);
  EXPECT_TRUE(active("PlayerCar"));
  EXPECT_TRUE(active("MainCanvas/CarControls"));
  EXPECT_FALSE(active("PlayerCharacter"));
  EXPECT_TRUE(mrecShown());
  closeBriefing();
  EXPECT_FALSE(mrecShown());

  driveInto("CarLevels/Level4/Checkpoint1");
  EXPECT_FALSE(active("CarLevels/Level4/Checkpoint1"));
  EXPECT_TRUE(active("CarLevels/Level4/Checkpoint2"));
  driveInto("CarLevels/Level4/Checkpoint2");
  EXPECT_TRUE(active("CarLevels/Level4/Destination"));
  driveInto("CarLevels/Level4/Destination");
  t.stepSeconds(3);
  EXPECT_TRUE(active("PlayerCharacter"));
  EXPECT_TRUE(active("MainCanvas/HeroControls"));
  EXPECT_FALSE(active("PlayerCar"));
  EXPECT_LT(glm::length(object("PlayerCharacter").transform().position() -
                        object("StartPoints/Fighter/1").transform().position()),
            0.5f);

  // A pause on the way.
  press("MainCanvas/PauseButton");
  EXPECT_TRUE(active("PanelsCanvas/PausePanel"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
  press("PanelsCanvas/PausePanel/Box/Resume");
  EXPECT_FALSE(active("PanelsCanvas/PausePanel"));

  GameConstants::enemyDeadCount = 2;
  ASSERT_GE(stepUntil([&] { return active("PanelsCanvas/LevelCompletePanel"); }), 0);
  EXPECT_EQ(text("PanelsCanvas/LevelCompletePanel/Box/Reward/Coins"), "1000 Coins!");
  EXPECT_EQ(prefs().getInt(GameConstants::unlockedLevels), 5);
  t.stepSeconds(2);  // the fade clears

  press("PanelsCanvas/LevelCompletePanel/Box/DoubleReward/Double");
  while (game::AdServices::current().screen().overlayOpen()) t.step();
  t.step(2);
  EXPECT_EQ(text("PanelsCanvas/LevelCompletePanel/Box/Reward/Coins"), "2000 Coins!");
  EXPECT_FLOAT_EQ(coins(), 2000);
  EXPECT_TRUE(active("PanelsCanvas/LevelCompletePanel/Box/Rewarded"));

  press("PanelsCanvas/LevelCompletePanel/Box/Next");
  t.step();
  EXPECT_EQ(GameConstants::activeLevel, 5);
  EXPECT_TRUE(active("CarLevels/Level5"));
  EXPECT_FALSE(active("PanelsCanvas/LevelCompletePanel"));
}

TEST_F(GamePlayFlow, ALevelFromTheStartToTheFailPanelAndBack) {
  play(2, 2);
  EXPECT_TRUE(active("PlayerBike"));
  EXPECT_EQ(text("MainCanvas/TimerPlate/Timer"), "1:30");
  closeBriefing();
  auto* timer = object("LevelTimer").getComponent<game::Timer>();
  timer->timeLeft = 3;
  ASSERT_GE(stepUntil([&] { return active("PanelsCanvas/LevelFailPanel"); }), 0);
  EXPECT_EQ(text("MainCanvas/TimerPlate/Timer"), "0:00");
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);

  press("PanelsCanvas/LevelFailPanel/Box/SkipLevel");
  EXPECT_TRUE(active("PanelsCanvas/ConfirmPanel"));
  press("PanelsCanvas/ConfirmPanel/Box/No");
  EXPECT_FALSE(active("PanelsCanvas/ConfirmPanel"));

  press("PanelsCanvas/LevelFailPanel/Box/TryAgain");
  EXPECT_TRUE(active("PanelsCanvas/LoadingPanel"));
  t.stepSeconds(2.6);
  EXPECT_FALSE(active("PanelsCanvas/LevelFailPanel"));
  EXPECT_EQ(GameConstants::activeLevel, 2);
  EXPECT_TRUE(active("BikeLevels/Level2"));

  GameConstants::isLevelFail = true;
  ASSERT_GE(stepUntil([&] { return active("PanelsCanvas/LevelFailPanel"); }), 0);
  press("PanelsCanvas/LevelFailPanel/Box/Home");
  EXPECT_NEAR(stepUntil([&] { return t.engine().activeSceneName() == "MainMenu"; }), 3, 0.11);
}

}  // namespace
}  // namespace vigil::test
