#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "level/RevealAtKillCount.h"

namespace vigil::test {
namespace {

using game::GameConstants;
using game::RevealAtKillCount;

// Level 9 as a story level holds it: "Return" waits for the first crime scene's two kills and
// puts away the marker that pointed at that scene, "Finish" waits for all six, and one reveal
// is left without its objects.
class RevealAtKills : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    load(1, 9, [this](Scene& s, game::GamePlayManager&, game::LevelManager& levels) {
      GameObject& level = *levels.levels.at(9);
      auto waypoint = [&](const char* name) -> GameObject& {
        GameObject& o = s.createObject(name, &level);
        o.setActive(false);
        return o;
      };
      GameObject& glue = s.createObject("Reveals", &level);
      returnReveal = &reveal(glue, 2, &waypoint("Return"));
      returnReveal->hide = &s.createObject("Marker", &level);
      finishReveal = &reveal(glue, 6, &waypoint("Finish"));
      unset = &reveal(glue, 1, nullptr);
    });
    ASSERT_TRUE(active("CarLevels/9"));
  }

  static RevealAtKillCount& reveal(GameObject& on, int count, GameObject* object) {
    auto& r = on.addComponent<RevealAtKillCount>();
    r.count = count;
    r.reveal = object;
    return r;
  }

  RevealAtKillCount* returnReveal = nullptr;
  RevealAtKillCount* finishReveal = nullptr;
  RevealAtKillCount* unset = nullptr;
};

TEST_F(RevealAtKills, EachWaypointShowsOnceItsKillsAreIn) {
  struct Case {
    int deaths;
    bool returnShown, finishShown, markerShown;
  };
  for (const Case& c :
       {Case{0, false, false, true}, Case{1, false, false, true}, Case{2, true, false, false},
        Case{5, true, false, false}, Case{6, true, true, false}, Case{7, true, true, false}}) {
    SCOPED_TRACE(std::to_string(c.deaths) + " deaths");
    GameConstants::enemyDeadCount = c.deaths;
    t.step();
    EXPECT_EQ(active("CarLevels/9/Return"), c.returnShown);
    EXPECT_EQ(active("CarLevels/9/Finish"), c.finishShown);
    EXPECT_EQ(active("CarLevels/9/Marker"), c.markerShown);
  }
  EXPECT_FALSE(unset->enabled()) << "a reveal without its object is done all the same";
  EXPECT_FALSE(t.log().contains(LogLevel::Error, ""));
}

// Reaching "Return" switches it off; the reveal, done, must not bring it back, nor put away
// the marker again once something else has shown it.
TEST_F(RevealAtKills, ARevealedWaypointHiddenLaterStaysHidden) {
  GameConstants::enemyDeadCount = 2;
  t.step();
  ASSERT_TRUE(active("CarLevels/9/Return"));
  EXPECT_FALSE(returnReveal->enabled());
  EXPECT_TRUE(finishReveal->enabled());

  object("CarLevels/9/Return").setActive(false);
  object("CarLevels/9/Marker").setActive(true);
  GameConstants::enemyDeadCount = 3;
  t.stepSeconds(2);
  EXPECT_FALSE(active("CarLevels/9/Return"));
  EXPECT_TRUE(active("CarLevels/9/Marker"));
}

}  // namespace
}  // namespace vigil::test
