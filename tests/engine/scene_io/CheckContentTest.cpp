/*
 * Runs the whole program with --check-content on temporary content folders and checks its exit
 * code and both output streams. The fixture writes one good folder and one with known errors, and
 * run collects what the program prints. A good folder gives a summary on standard output, while
 * errors go to standard error and make the exit code 1.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "SceneIoFixture.h"
#include "app/Program.h"

namespace vigil::test {
namespace {

struct Output {
  int code;
  std::string out, err;
};

class CheckContent : public ::testing::Test {
 protected:
  void SetUp() override {
    write(good, "scenes/Level.json",
          R"({"objects": [{"prefab": "Crate", "name": "c1"}, {"prefab": "Crate", "name": "c2"}]})");
    write(good, "prefabs/Crate.json",
          R"({"object": {"name": "Crate", "components": [{"class": "Stats", "hp": 3}]}})");
    // This scene is well formed; its error comes from the Crate prefab, which is broken in this
    // folder. Together the files hold six errors: one in Crate, one here, three in Typos and one
    // in Torn.
    write(bad, "scenes/Level.json", R"({"objects": [{"prefab": "Crate", "name": "c1"}]})");
    write(bad, "scenes/Typos.json", R"({"objects": [
      {"name": "A", "components": [{"class": "Stat"}, {"class": "Stats", "hp": 1.5}]},
      {"name": "B", "components": [{"class": "Follower", "target": "C"}]}]})");
    write(bad, "scenes/Torn.json", R"({"objects": [)");
    write(bad, "prefabs/Crate.json",
          R"({"object": {"name": "Crate", "components": [{"class": "Stats", "tint": "red"}]}})");
  }

  static void write(const TempDir& dir, const std::string& relative, const std::string& text) {
    // Creates scenes or prefabs on first use, since opening a stream does not make folders.
    std::filesystem::create_directories((dir.path() / relative).parent_path());
    std::ofstream(dir.path() / relative) << text;
  }

  Output run(std::vector<std::string> args) {
    // The data folder is a temporary one too, so runs leave the user's own data alone.
    args.insert(args.end(), {"--data-dir", data.path().string()});
    GameSetup game;
    game.firstScene = "Level";
    // The content names these two classes, so they have to be registered before it can be checked.
    game.install = [](Application&) {
      ComponentRegistry::global().add<Stats>("Stats");
      ComponentRegistry::global().add<Follower>("Follower");
    };
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = Program::run(args, game);
    return {code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
  }

  TempDir good, bad, data;
};

TEST_F(CheckContent, ACleanFolderPassesWithOneLine) {
  const Output o = run({"--check-content", good.path().string()});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out, "content: 1 scene and 1 prefab in " + good.path().string() + ", no errors\n");
  EXPECT_EQ(o.err.find("[error]"), std::string::npos) << o.err;
}

TEST_F(CheckContent, EveryErrorOfEveryFileIsReportedAndTheExitCodeSaysSo) {
  const Output o = run({"--check-content", bad.path().string()});
  EXPECT_EQ(o.code, 1);
  const std::string scenes = (bad.path() / "scenes").string();
  const std::string prefabs = (bad.path() / "prefabs").string();
  // Each line is searched for anywhere in the output, so the order in which files are checked does
  // not matter. Torn.json breaks off after 13 characters, hence column 14.
  for (const std::string& line : {
           prefabs + "/Crate.json: Crate: Stats.tint: expected [r, g, b] or [r, g, b, a]",
           scenes + "/Level.json: objects[0]: prefab: prefab 'Crate' has errors",
           scenes + "/Typos.json: A: components[0]: unknown component class 'Stat'",
           scenes + "/Typos.json: A: Stats.hp: expected an int, got the number 1.5",
           scenes + "/Typos.json: B: Follower.target: no object at path 'C'",
           scenes + "/Torn.json:1:14: malformed JSON: syntax error while parsing value",
       }) {
    EXPECT_NE(o.err.find(line), std::string::npos) << line << "\n" << o.err;
  }
  EXPECT_NE(o.err.find("vigil: 6 content errors in " + bad.path().string()), std::string::npos)
      << o.err;
  EXPECT_EQ(o.out, "");
}

TEST_F(CheckContent, WithoutAFolderChecksTheGamesContentWhichTheGameRunsFrom) {
  setenv("VIGIL_CONTENT_DIR", good.path().c_str(), 1);
  const Output check = run({"--check-content"});
  EXPECT_EQ(check.code, 0) << check.err;
  // rfind with position 0 matches at the start alone, so this tests a prefix.
  EXPECT_EQ(check.out.rfind("content: 1 scene and 1 prefab in " + good.path().string(), 0), 0u);

  const Output game = run({"--headless", "--frames", "2"});
  EXPECT_EQ(game.code, 0) << game.err;
  EXPECT_EQ(game.out.rfind("scene: Level\n", 0), 0u) << game.out;

  // The same command without a folder now fails, which shows that the variable is read anew on
  // each run.
  setenv("VIGIL_CONTENT_DIR", bad.path().c_str(), 1);
  EXPECT_EQ(run({"--check-content"}).code, 1);
}

TEST_F(CheckContent, AMissingFolderIsAnError) {
  const Output o = run({"--check-content", (good.path() / "nope").string()});
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.err.find("no content folder at"), std::string::npos);
}

}  // namespace
}  // namespace vigil::test
