/*
 * Checks the game's command-line flags at two levels: the MODE:LEVEL reader directly, and whole
 * runs of the program through runVigil, which wires up the game and captures its output. The runs
 * are judged by exit code and text: 0 for a completed level or a finished replay, 1 for a timeout,
 * 2 for refused arguments. The selected mode and level are static state that outlives a run, so a
 * test can set them before and read them after.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.h"
#include "actors/ActorComponents.h"
#include "ads/AdComponents.h"
#include "ads/AdServices.h"
#include "app/Application.h"
#include "app/Program.h"
#include "autoplay/PlayFlags.h"
#include "cameras/CameraComponents.h"
#include "level/LevelComponents.h"
#include "player/PlayerComponents.h"
#include "scene_io/ComponentRegistry.h"
#include "shop/ShopComponents.h"
#include "state/GameConstants.h"

namespace vigil::test {
namespace {

using game::PlayFlags;

TEST(PlayFlags, ReadsAModeAndALevel) {
  struct Case {
    const char* text;
    int mode, level;  // 0: refused
  };
  const Case cases[] = {{"1:3", 1, 3},  {"2:9", 2, 9}, {"2:1", 2, 1}, {"3:1", 0, 0},  {"0:4", 0, 0},
                        {"1:10", 0, 0}, {"1:0", 0, 0}, {"1", 0, 0},   {"1:", 0, 0},   {":2", 0, 0},
                        {"1:2x", 0, 0}, {"a:b", 0, 0}, {"", 0, 0},    {"1:2:3", 0, 0}};
  for (const Case& c : cases) {
    // Both start at 0 and must still be 0 after a refusal, so a half-good text such as "1:10" may
    // not leave its mode behind.
    int mode = 0, level = 0;
    // The return value is empty when the text is accepted, and otherwise says what was expected.
    const std::string expected = PlayFlags::readLevel(c.text, mode, level);
    EXPECT_EQ(expected.empty(), c.mode != 0) << c.text;
    EXPECT_EQ(mode, c.mode) << c.text;
    EXPECT_EQ(level, c.level) << c.text;
  }
}

struct Output {
  int code;
  std::string out, err;
};

// vigil as the game's main sets it up, with the game's flags.
Output runVigil(std::vector<std::string> args) {
  // Captured by reference in the install hook below, so it has to live until Program::run returns.
  PlayFlags play;
  GameSetup game;
  game.firstScene = "Startup";
  game.flags = play.flags();
  game.install = [&play](Application& app) {
    ComponentRegistry& r = ComponentRegistry::global();
    game::AdComponents::registerComponents(r);
    game::LevelComponents::registerComponents(r);
    game::PlayerComponents::registerComponents(r);
    game::ActorComponents::registerComponents(r);
    game::CameraComponents::registerComponents(r);
    game::ShopComponents::registerComponents(r);
    game::AdServices::install(app);
    play.install(app);
  };
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // Run before the return statement, so that both streams are complete when they are collected.
  const int code = Program::run(args, game);
  return {code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(PlayFlags, AnAutoplayedLevelEndsTheHeadlessRunWithItsResult) {
  TempDir dir;
  const Output o = runVigil({"--headless", "--autoplay", "--scene", "GamePlay", "--level", "1:3",
                             "--dt", "0.05", "--data-dir", dir.path().string()});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out.rfind("result: complete ", 0), 0u) << o.out;
  // The result line ends in seconds and is followed directly by the dump of the final state.
  EXPECT_NE(o.out.find(" s\nscene: GamePlay\nstate: "), std::string::npos) << o.out;
  EXPECT_EQ(game::GameConstants::activeMode, 1);
}

TEST(PlayFlags, ARunWhoseFramesRunOutFirstTimesOut) {
  TempDir dir;
  // 30 frames of 0.05 s are 1.5 s of game time, far too short for the level; the check below fixes
  // only the "1." and leaves the decimals open.
  const Output o = runVigil({"--headless", "--autoplay", "--scene", "GamePlay", "--level", "2:4",
                             "--frames", "30", "--dt", "0.05", "--data-dir", dir.path().string()});
  EXPECT_EQ(o.code, 1) << o.err;
  EXPECT_EQ(o.out.rfind("result: timeout 1.", 0), 0u) << o.out;
}

// A recording keeps the level it was made in (the game's flags are in its header), so its replay
// plays that level, whatever the selection is when it starts.
TEST(PlayFlags, AReplayStartsTheLevelItWasRecordedIn) {
  TempDir dir;
  const std::string file = (dir.path() / "run.replay").string();
  // The header carries --autoplay as well, to show that a replay takes the level from its flags
  // but does not start the bot, whose input would mix with the recorded keys.
  std::ofstream(file) << "vigil-replay 2\nseed 0\ndt 0.05\nscene GamePlay\nflag --level 2:3\n"
                         "flag --autoplay\n2 key_down W\nend 20\n";
  // A selection other than the recorded 2:3, so the values read afterwards can only come from the
  // replay.
  game::GameConstants::activeMode = 1;
  game::GameConstants::activeLevel = 1;
  const Output o = runVigil({"--headless", "--replay", file, "--data-dir", dir.path().string()});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(game::GameConstants::activeMode, 2);
  EXPECT_EQ(game::GameConstants::activeLevel, 3);
  EXPECT_EQ(o.out.find("result:"), std::string::npos) << "no bot in a replay: " << o.out;
}

TEST(PlayFlags, AReplayWithALevelThisGameCannotPlayIsRefused) {
  TempDir dir;
  const std::string file = (dir.path() / "run.replay").string();
  std::ofstream(file)
      << "vigil-replay 2\nseed 0\ndt 0.05\nscene GamePlay\nflag --level 7:7\nend 3\n";
  const Output o = runVigil({"--headless", "--replay", file});
  EXPECT_EQ(o.code, 2);
  // The same text as for a bad level on the command line, but led by the replay's path and without
  // the hint to try --help.
  EXPECT_EQ(o.err, "vigil: replay " + file +
                       ": --level expects MODE:LEVEL with a mode of 1 or 2 and a level from 1 to "
                       "9, got '7:7'\n");
}

TEST(PlayFlags, ABadLevelIsRefusedInOneLine) {
  const Output o = runVigil({"--headless", "--level", "3:1"});
  EXPECT_EQ(o.code, 2);
  EXPECT_EQ(o.err,
            "vigil: --level expects MODE:LEVEL with a mode of 1 or 2 and a level from 1 to 9, "
            "got '3:1' (try --help)\n");
}

}  // namespace
}  // namespace vigil::test
