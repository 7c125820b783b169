/*
 * Checks which level root, avatar, control set and start point are used for a given mode and
 * level. A test loads the gameplay scene, which wakes the level manager, and then reads back the
 * active flags and transforms. The helpers gather whatever is switched on into lists, so comparing
 * with a one-name list also catches a second object left on. Two tests pass a callback that alters
 * the level manager before it wakes, since its tables and test settings take effect during the
 * load.
 */
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "math/Rotation.h"

namespace vigil::test {
namespace {

using game::GameConstants;

const std::vector<std::string> avatars = {"Car", "Bike", "Hero"};
const std::vector<std::string> controlSets = {"CarControls", "BikeControls", "HeroControls"};

class Loader : public LevelFixture {
 protected:
  // Walks entries 0 to 9 of both tables, car before bike, so the result has a fixed order and a
  // level left on in the other mode shows up too.
  std::vector<std::string> activeLevelRoots() {
    std::vector<std::string> on;
    for (const char* parent : {"CarLevels", "BikeLevels"}) {
      for (int i = 0; i < 10; ++i) {
        const std::string path = std::string(parent) + "/" + std::to_string(i);
        if (active(path)) on.push_back(path);
      }
    }
    return on;
  }
  std::vector<std::string> activeOf(const std::vector<std::string>& paths) {
    std::vector<std::string> on;
    for (const std::string& p : paths) {
      if (active(p)) on.push_back(p);
    }
    return on;
  }
};

TEST_F(Loader, SwitchesOnTheLevelItsAvatarAndControlsAtTheStartPoint) {
  struct Case {
    int mode, level;
    const char* root;
    const char* avatar;
    const char* controls;
    const char* start;
  };
  for (const Case& c : {
           // Entry 1 of every table is never used: level 1 takes entry 0.
           Case{1, 1, "CarLevels/0", "Car", "CarControls", "CarStarts/0"},
           Case{1, 2, "CarLevels/2", "Car", "CarControls", "CarStarts/2"},
           Case{1, 3, "CarLevels/3", "Hero", "HeroControls", "CarStarts/3"},
           Case{1, 9, "CarLevels/9", "Car", "CarControls", "CarStarts/9"},
           Case{2, 1, "BikeLevels/0", "Bike", "BikeControls", "BikeStarts/0"},
           Case{2, 3, "BikeLevels/3", "Hero", "HeroControls", "BikeStarts/3"},
           Case{2, 7, "BikeLevels/7", "Bike", "BikeControls", "BikeStarts/7"},
       }) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
    load(c.mode, c.level);
    EXPECT_EQ(activeLevelRoots(), std::vector<std::string>{c.root});
    EXPECT_EQ(activeOf(avatars), std::vector<std::string>{c.avatar});
    EXPECT_EQ(activeOf(controlSets), std::vector<std::string>{c.controls});
    const Transform& placed = object(c.avatar).transform();
    const Transform& start = object(c.start).transform();
    EXPECT_LT(glm::length(placed.position() - start.position()), 1e-4f);
    EXPECT_LT(Rotation::angle(placed.rotation(), start.rotation()), 0.01f);
  }
}

// The tables hold entries 0 to 9, so level 10 lies just past their end, and modes 0 and 3 have no
// table at all. The car still at the origin shows that no start point was applied.
TEST_F(Loader, LoadsNothingForALevelOrModeWithoutContent) {
  for (const auto& [mode, level] :
       std::vector<std::pair<int, int>>{{1, 10}, {2, 10}, {1, 0}, {2, -1}, {0, 1}, {3, 2}}) {
    SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(level));
    load(mode, level);
    EXPECT_TRUE(activeLevelRoots().empty());
    EXPECT_TRUE(activeOf(avatars).empty());
    EXPECT_TRUE(activeOf(controlSets).empty());
    EXPECT_EQ(object("Car").transform().position(), Vec3(0, 0, 0));
  }
}

TEST_F(Loader, TestModeOverridesTheMenusChoice) {
  // The menu's choice here is mode 1, level 2. The callback sets other values before the manager
  // wakes, and these must also reach the shared state in GameConstants.
  load(1, 2, [](Scene&, game::GamePlayManager&, game::LevelManager& levels) {
    levels.testMode = true;
    levels.level = 5;
    levels.mode = 2;
    levels.character = 3;
  });
  EXPECT_EQ(GameConstants::activeLevel, 5);
  EXPECT_EQ(GameConstants::activeMode, 2);
  EXPECT_EQ(GameConstants::activeCharacter, 3);
  EXPECT_EQ(activeLevelRoots(), std::vector<std::string>{"BikeLevels/5"});
  EXPECT_EQ(activeOf(avatars), std::vector<std::string>{"Bike"});
}

TEST_F(Loader, AMissingTableEntryIsReportedAndLoadsNothing) {
  load(1, 6, [](Scene&, game::GamePlayManager&, game::LevelManager& levels) {
    // Four entries remain, 0 to 3, so level 6 finds no start point. Its level root still exists,
    // yet must stay off: a level is not left half loaded.
    levels.startingPointsCar.resize(4);
  });
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "startingPointsCar: no object at entry 6"));
  EXPECT_TRUE(activeLevelRoots().empty());
  EXPECT_TRUE(activeOf(avatars).empty());
}

}  // namespace
}  // namespace vigil::test
