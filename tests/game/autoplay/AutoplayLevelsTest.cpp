#include <chrono>
#include <cstdio>
#include <ostream>
#include <vector>

#include "AutoplayFixture.h"
#include "player/HealthScript.h"
#include "state/GameConstants.h"

namespace vigil::test {
namespace {

using game::Autoplay;
using game::GameConstants;

struct Level {
  int mode;
  int level;
};

void PrintTo(const Level& l, std::ostream* out) {
  *out << "mode " << l.mode << " level " << l.level;
}

std::string nameOf(const testing::TestParamInfo<Level>& info) {
  return "Mode" + std::to_string(info.param.mode) + "Level" + std::to_string(info.param.level);
}

std::vector<Level> everyLevel() {
  std::vector<Level> all;
  for (int mode : {1, 2}) {
    for (int level = 1; level <= 9; ++level) all.push_back({mode, level});
  }
  return all;
}

class AutoplayLevels : public AutoplayFixture, public testing::WithParamInterface<Level> {};

// From the scene's start to the result panel with nothing but the bot's input: the drive
// through the checkpoints, the hero's arrival, the fight until the kill goal ends the level (in
// level 9 the second drive and the walk to the finish).
TEST_P(AutoplayLevels, PlaysTheLevelToItsCompletionPanel) {
  const Level l = GetParam();
  startBot();
  play(l.mode, l.level);
  const auto wallStart = std::chrono::steady_clock::now();
  runUntilResults(1, 300);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  ASSERT_EQ(results().size(), 1u) << "no result in 300 s";
  const Autoplay::Result r = results()[0];
  EXPECT_EQ(r.outcome, Autoplay::Outcome::Complete) << lines[0];
  EXPECT_TRUE(active("PanelsCanvas/LevelCompletePanel"));
  EXPECT_GE(GameConstants::enemyDeadCount, killGoal(l.mode, l.level));
  EXPECT_EQ(lines[0].rfind("result: complete ", 0), 0u) << lines[0];
  std::printf("mode %d level %d: %.1f s of game time, %.2f s of wall time\n", l.mode, l.level,
              r.seconds, wall);
  RecordProperty("gameSeconds", std::to_string(r.seconds));
  RecordProperty("wallSeconds", std::to_string(wall));
}

INSTANTIATE_TEST_SUITE_P(Stories, AutoplayLevels, testing::ValuesIn(everyLevel()), nameOf);

}  // namespace
}  // namespace vigil::test
