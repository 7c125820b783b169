/*
 * Checks that command line arguments become options, and that bad ones produce an exact error
 * text. Flags can also come from the game as a list of name, value label, help text and handler;
 * parse calls the handlers, and usage lists these flags too.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace vigil {
namespace {

TEST(CommandLine, ReadsEveryFlag) {
  const auto r = CommandLine::parse({"--headless", "--dt", "0.02", "--scene", "MainMenu",
                                     "--frames", "600", "--seed", "42", "--data-dir", "/tmp/x",
                                     "--offline", "--online-after", "2.5", "--ads", "ads.json"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_DOUBLE_EQ(r.options.dt, 0.02);
  EXPECT_EQ(r.options.scene, "MainMenu");
  EXPECT_EQ(r.options.frames, 600);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_TRUE(r.options.offline);
  EXPECT_DOUBLE_EQ(r.options.onlineAfter, 2.5);
  EXPECT_EQ(r.options.adsSettings, "ads.json");
}

TEST(CommandLine, BadInputNamesTheFlagAndWhatWasExpected) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // The rows sit on the edges of what is accepted: 0 is outside the range for dt, which is open at
  // that end, nan lies in no range, and the seed may use all 64 bits but no trailing letter.
  const Case cases[] = {
      {{"--bogus"}, "unknown flag '--bogus'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames expects a whole number of frames, 0 or more, got 'ten'"},
      {{"--frames", "-1"}, "--frames expects a whole number of frames, 0 or more, got '-1'"},
      {{"--dt", "0"}, "--dt expects a number of seconds in (0, 1], got '0'"},
      {{"--dt", "nan"}, "--dt expects a number of seconds in (0, 1], got 'nan'"},
      {{"--seed", "12x"},
       "--seed expects a whole number from 0 to 18446744073709551615, got '12x'"},
      {{"--scene", ""}, "--scene expects a scene name, got ''"},
      {{"--ads", ""}, "--ads expects a settings file, got ''"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandLine::parse(c.args).error, c.error) << c.args[0];
  }
}

// The game's flags: a switch and a flag with a value, read by their handlers, refused in the
// command line's own words, and listed in the usage text.
TEST(CommandLine, TakesTheGamesFlags) {
  bool on = false;
  std::string taken;
  // An empty value label makes a flag a switch. A handler returns an empty string to accept, or
  // else the words for what it expected, which parse puts between "expects" and "got". The
  // handlers write to the locals above, so those must outlive the list.
  const std::vector<GameFlag> game = {
      {"--cheat", "", "turns the cheat on",
       [&](const std::string&) {
         on = true;
         return std::string();
       }},
      {"--pick", "WHAT", "picks one",
       [&](const std::string& v) {
         taken = v;
         return v == "good" ? std::string() : std::string("a good one");
       }},
  };
  const auto r = CommandLine::parse({"--pick", "good", "--headless", "--cheat"}, game);
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(on);
  EXPECT_EQ(taken, "good");
  // As given, for a recording of the run to start the same way.
  EXPECT_EQ(r.options.gameFlags, (std::vector<GivenFlag>{{"--pick", "good"}, {"--cheat", ""}}));

  EXPECT_EQ(CommandLine::parse({"--pick", "bad"}, game).error,
            "--pick expects a good one, got 'bad'");
  EXPECT_EQ(CommandLine::parse({"--pick"}, game).error, "--pick needs a value");
  // Without the game's list the same flag is unknown.
  EXPECT_EQ(CommandLine::parse({"--cheat"}).error, "unknown flag '--cheat'");

  const std::string usage = CommandLine::usage(game);
  // The newlines tie each entry to a line of its own, and the help text starts after 22 characters
  // in both.
  EXPECT_NE(usage.find("\n  --cheat             turns the cheat on\n"), std::string::npos) << usage;
  EXPECT_NE(usage.find("\n  --pick WHAT         picks one\n"), std::string::npos) << usage;
}

}  // namespace
}  // namespace vigil
