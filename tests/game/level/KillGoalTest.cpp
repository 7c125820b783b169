/*
 * Ends the fights without any enemies: the tests write the death count themselves and watch how
 * the scene answers in the following frames. Levels 1 to 8 lead to the completion panel, while
 * level 9 puts the player back into the car. Both changes happen behind a screen that stays dark
 * for 1.3 s.
 */
#include <string>

#include "LevelFixture.h"
#include "physics/Rigidbody.h"

namespace vigil::test {
namespace {

using game::GameConstants;

class KillGoal : public LevelFixture {};

TEST_F(KillGoal, EachLevelIsCompletedByItsCountOfDeaths) {
  struct Case {
    int mode, level, goal;
  };
  // The modes share their scripts with levels 1 and 2 exchanged.
  for (const Case& c :
       {Case{1, 1, 2}, Case{1, 2, 1}, Case{1, 3, 2}, Case{1, 4, 2}, Case{1, 5, 2}, Case{1, 6, 4},
        Case{1, 7, 3}, Case{1, 8, 6}, Case{2, 1, 1}, Case{2, 2, 2}, Case{2, 3, 2}, Case{2, 4, 2},
        Case{2, 5, 2}, Case{2, 6, 4}, Case{2, 7, 3}, Case{2, 8, 6}}) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
    load(c.mode, c.level);
    // One death short of the goal must change nothing, even after 2 s; for a goal of 1 that is a
    // count of 0.
    GameConstants::enemyDeadCount = c.goal - 1;
    t.stepSeconds(2);
    EXPECT_FALSE(screenDark());
    EXPECT_FALSE(active("Panels/Complete"));

    GameConstants::enemyDeadCount = c.goal;
    t.step();
    EXPECT_TRUE(screenDark());
    EXPECT_NEAR(stepUntil([&] { return active("Panels/Complete"); }), 1.3, 1e-6);
    EXPECT_TRUE(GameConstants::isLevelComplete);
    // And the screen has cleared again with it.
    EXPECT_FALSE(screenDark());
  }
}

TEST_F(KillGoal, LevelNineSendsThePlayerBackToTheCarAfterTheSecondDeath) {
  for (const int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    load(mode, 9);
    // As after the arrival on foot.
    object("Hero").setActive(true);
    object("HeroControls").setActive(true);
    object("FighterCam").setActive(true);
    object("CarCam").setActive(false);
    object("Car").setActive(false);
    // Frozen here so that the later check proves the return sets the body free again.
    object("Car").getComponent<Rigidbody>()->setKinematic(true);

    GameConstants::enemyDeadCount = 1;
    t.stepSeconds(1);
    EXPECT_TRUE(active("HUD"));
    GameConstants::enemyDeadCount = 2;
    t.step();
    EXPECT_TRUE(screenDark());
    EXPECT_FALSE(active("HUD"));
    EXPECT_NEAR(stepUntil([&] { return active("Car"); }), 1.3, 1e-6);

    EXPECT_TRUE(active("HUD"));
    EXPECT_FALSE(active("Hero"));
    EXPECT_FALSE(active("HeroControls"));
    EXPECT_FALSE(active("FighterCam"));
    EXPECT_TRUE(active("CarControls"));
    EXPECT_TRUE(active("CarCam"));
    EXPECT_FALSE(object("Car").getComponent<Rigidbody>()->isKinematic());
    // Point 10 is the last of the eleven car starts, at x 100 and z 100. The fixture's vehicles
    // have no gravity, so the car is still exactly there.
    EXPECT_EQ(object("Car").transform().position(), object("CarStarts/10").transform().position());

    // From here only the level's triggers end it.
    GameConstants::enemyDeadCount = 6;
    t.stepSeconds(3);
    EXPECT_FALSE(active("Panels/Complete"));
  }
}

}  // namespace
}  // namespace vigil::test
