/*
 * Runs the program in-process through Program::run, with its output captured, and checks exit
 * codes, messages and files left in the data directory. The game it runs has one scene with one
 * spinning object, so the state at the end depends on the number of frames. The Application tests
 * start a real child program and judge it by what it writes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "TempDir.h"
#include "app/Application.h"
#include "app/Program.h"
#include "core/Log.h"

namespace vigil {
namespace {

using test::TempDir;

class Spinner : public Component {
 public:
  // Turning a little per frame is what makes a run of 31 frames hash differently from one of 30.
  void update() override { transform().rotate({0, 1, 0}); }
};

GameSetup testGame() {
  GameSetup g;
  g.firstScene = "Start";
  // The name registered here has to match firstScene, or a run without --scene has nothing to
  // load.
  g.install = [](Application& app) {
    app.engine().registerScene("Start",
                               [](Scene& s) { s.createObject("a").addComponent<Spinner>(); });
  };
  return g;
}

struct Output {
  int code;
  std::string out, err;
};

Output runVigil(const std::vector<std::string>& args) {
  // Both captures must start before the run. Fetching the text also ends the capture, so the two
  // fetches come after it.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = Program::run(args, testGame());
  return {code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(Program, HeadlessRunEndsWithSceneAndAReproducibleStateHash) {
  TempDir one, two;
  const Output a = runVigil({"--headless", "--frames", "30", "--data-dir", one.path().string()});
  // A fresh data directory keeps the first run's saved files from influencing the second.
  const Output b = runVigil({"--headless", "--frames", "30", "--data-dir", two.path().string()});
  const Output c = runVigil({"--headless", "--frames", "31", "--data-dir", two.path().string()});
  ASSERT_EQ(a.code, 0) << a.err;
  const std::string prefix = "scene: Start\nstate: ";
  // The prefix is 20 characters, then come 16 hex digits and a newline, 37 in total. The first
  // non-hex character after the prefix is therefore the newline at index 16.
  ASSERT_EQ(a.out.size(), prefix.size() + 17) << a.out;
  EXPECT_EQ(a.out.substr(0, prefix.size()), prefix);
  EXPECT_EQ(a.out.substr(prefix.size()).find_first_not_of("0123456789abcdef"), 16u) << a.out;
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out, c.out);
  EXPECT_TRUE(std::filesystem::exists(one.path() / "state" / "vigil.log"));
  EXPECT_TRUE(std::filesystem::exists(one.path() / "data" / "progress.db"));
}

TEST(Program, RefusesBadFlagsUnknownScenesAndMissingDisplays) {
  TempDir dir;
  const Output bad = runVigil({"--headless", "--wat"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_EQ(bad.err, "vigil: unknown flag '--wat' (try --help)\n");

  setenv("VIGIL_CONTENT_DIR", dir.path().c_str(), 1);  // no content scenes besides "Start"
  const Output unknown =
      runVigil({"--headless", "--scene", "Nope", "--data-dir", dir.path().string()});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("vigil: unknown scene 'Nope' (scenes: Start)"), std::string::npos);
  EXPECT_EQ(unknown.out, "");

  const Output noAds = runVigil({"--headless", "--ads", (dir.path() / "none.json").string()});
  EXPECT_EQ(noAds.code, 2);
  EXPECT_EQ(noAds.err,
            "vigil: --ads: no settings file at " + (dir.path() / "none.json").string() + "\n");

  // With neither variable set there is no X11 or Wayland display to find, even on a desktop
  // machine.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const Output windowed = runVigil({"--data-dir", dir.path().string()});
  EXPECT_EQ(windowed.code, 2);
  EXPECT_EQ(windowed.err, "vigil: no display to open a window on; run with --headless\n");
}

TEST(Application, OpensLinksWithAnArgumentVectorNeverAShell) {
  TempDir dir;
  const auto opener = dir.path() / "opener";
  const auto record = dir.path() / "args";
  {
    // The inner scope closes the script before it is run. Streaming a path writes it in double
    // quotes, so the shell's redirect takes it as one word.
    std::ofstream script(opener);
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << record << "\n";
  }
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  // A shell would end the command at the semicolon and run touch, leaving a file named "owned".
  const std::string link = "https://example.com/?id=x; touch " + (dir.path() / "owned").string();
  Application::openWithSystemBrowser(link, opener.string());
  // The opener is a separate process, so poll for up to 200 x 10 ms = 2 s. The redirect creates
  // the file before printf fills it, hence the extra 50 ms.
  for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) usleep(10000);
  usleep(50000);
  std::ifstream in(record);
  std::string line, all;
  int lines = 0;
  while (std::getline(in, line)) {
    all = line;
    ++lines;
  }
  // The script writes one line per argument, so a single line means the link was not split at its
  // spaces.
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(all, link);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "owned"));
}

TEST(Application, MissingOpenerLogsAWarning) {
  LogCapture log;
  Application::openWithSystemBrowser("https://example.com", "/nonexistent/opener");
  EXPECT_TRUE(log.contains(LogLevel::Warning, "cannot open link https://example.com"));
}

}  // namespace
}  // namespace vigil
