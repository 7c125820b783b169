#include "AutoplayFixture.h"
#include "app/Application.h"
#include "core/GameObject.h"
#include "level/Timer.h"
#include "player/HealthScript.h"
#include "state/GameConstants.h"

namespace vigil::test {
namespace {

using game::Autoplay;
using game::GameConstants;

class AutoplayEndings : public AutoplayFixture {
 protected:
  // The level's countdown set to run out soon.
  void cutTimer(float seconds) {
    object("LevelTimer").getComponent<game::Timer>()->timeLeft = seconds;
  }
};

TEST_F(AutoplayEndings, ALostLevelEndsTheRunWithItsFailure) {
  startBot();
  play(1, 1);
  cutTimer(4);
  runUntilResults(1, 30);
  ASSERT_EQ(results().size(), 1u);
  EXPECT_EQ(results()[0].outcome, Autoplay::Outcome::Failed);
  // The countdown's last second, then the fail panel a second later.
  EXPECT_NEAR(results()[0].seconds, 4, 0.2);
  EXPECT_EQ(lines, std::vector<std::string>{Autoplay::resultLine(results()[0])});
  EXPECT_EQ(lines[0].rfind("result: failed ", 0), 0u) << lines[0];
  EXPECT_TRUE(active("PanelsCanvas/LevelFailPanel"));
  EXPECT_TRUE(t.app().quitRequested());
  EXPECT_EQ(t.app().exitCode(), 0);
}

// The hero on his last legs at the fuel station: the gang beats him down and the level is lost.
TEST_F(AutoplayEndings, TheHerosDeathLosesTheLevel) {
  startBot();
  play(1, 3);
  auto* health = object("PlayerCharacter").getComponent<game::HealthScript>();
  health->health = 6;
  runUntilResults(1, 120);
  ASSERT_EQ(results().size(), 1u);
  EXPECT_EQ(results()[0].outcome, Autoplay::Outcome::Failed);
  EXPECT_TRUE(health->characterDied);
  EXPECT_GT(object("LevelTimer").getComponent<game::Timer>()->timeLeft, 1);
  EXPECT_TRUE(active("PanelsCanvas/LevelFailPanel"));
}

// A police officer standing in the car's lane on the way to the park: the bot runs him down.
TEST_F(AutoplayEndings, RunningIntoAProtectedCivilianLosesTheLevel) {
  startBot();
  play(1, 1);
  const Transform& car = object("PlayerCar").transform();
  Vec3 inTheWay = car.position() + car.forward() * 40.0f;
  inTheWay.y = 0;
  object("CarLevels/Level1/Gang/Police1").transform().setPosition(inTheWay);
  runUntilResults(1, 60);
  ASSERT_EQ(results().size(), 1u);
  EXPECT_EQ(results()[0].outcome, Autoplay::Outcome::Failed);
  EXPECT_FALSE(active("PlayerCharacter")) << "lost on the road, before the crime scene";
  EXPECT_GT(object("LevelTimer").getComponent<game::Timer>()->timeLeft, 1);
}

TEST_F(AutoplayEndings, ALevelWithoutAResultInTimeEndsTheRunAsTimedOut) {
  startBot(false, 5);
  play(1, 1);
  runUntilResults(1, 10);
  ASSERT_EQ(results().size(), 1u);
  EXPECT_EQ(results()[0].outcome, Autoplay::Outcome::Timeout);
  EXPECT_EQ(lines[0].rfind("result: timeout 5.", 0), 0u) << lines[0];
  EXPECT_TRUE(t.app().quitRequested());
  EXPECT_EQ(t.app().exitCode(), 1);
}

TEST_F(AutoplayEndings, ARunCutShortBeforeAResultTimesOut) {
  startBot();
  play(1, 1);
  t.stepSeconds(1);
  t.app().shutDown();
  ASSERT_EQ(results().size(), 1u);
  EXPECT_EQ(results()[0].outcome, Autoplay::Outcome::Timeout);
  EXPECT_EQ(t.app().exitCode(), 1);
}

// Playing on, as in a window: the fail panel's TRY AGAIN, then the result panel's NEXT MISSION,
// both pressed where they are drawn.
TEST_F(AutoplayEndings, PlayingOnTriesALostLevelAgainAndGoesOnToTheNext) {
  startBot(true);
  play(1, 3);
  cutTimer(4);
  runUntilResults(1, 30);
  ASSERT_EQ(results().size(), 1u);
  EXPECT_EQ(results()[0].outcome, Autoplay::Outcome::Failed);

  runUntilResults(2, 120);
  ASSERT_EQ(results().size(), 2u);
  EXPECT_EQ(results()[1].outcome, Autoplay::Outcome::Complete);
  EXPECT_EQ(GameConstants::activeLevel, 4);  // the completion moved the selection on

  const auto nextLevelLoaded = [&] { return active("CarLevels/Level4"); };
  for (int frame = 0; frame < 200 && !nextLevelLoaded(); ++frame) t.step();
  ASSERT_TRUE(nextLevelLoaded());
  EXPECT_TRUE(active("PlayerCar"));
  const Vec3 start = object("PlayerCar").transform().position();
  t.stepSeconds(3);
  EXPECT_GT(glm::distance(object("PlayerCar").transform().position(), start), 10)
      << "the bot drives on in the next level";
  EXPECT_FALSE(t.app().quitRequested());
}

}  // namespace
}  // namespace vigil::test
