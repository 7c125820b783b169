/*
 * Checks how the screenshot flag is parsed; parse reports trouble as text in its result, and an
 * empty error means the flags were accepted.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace vigil {
namespace {

TEST(CommandLine, TakesAScreenshotFileOnlyForWindowedRuns) {
  const auto windowed = CommandLine::parse({"--frames", "10", "--screenshot", "last.png"});
  EXPECT_EQ(windowed.error, "");
  EXPECT_EQ(windowed.options.screenshot, "last.png");
  EXPECT_EQ(CommandLine::parse({"--headless", "--screenshot", "last.png"}).error,
            "--screenshot needs a window, not --headless");
  // The flag comes last, so nothing follows it to serve as the file.
  EXPECT_EQ(CommandLine::parse({"--screenshot"}).error, "--screenshot needs a value");
  EXPECT_NE(CommandLine::usage().find("--screenshot FILE"), std::string::npos);
}

}  // namespace
}  // namespace vigil
