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

}  // namespace
}  // namespace vigil
