/*
 * Checks how numbers become text: fixed for a set number of decimals, shortest for the least text
 * that parses back to the same float, and vec3 for a triple at two decimals. The tables pin the
 * edge cases, such as halves, negative zero and the limits of float.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>

#include "math/Format.h"
#include "math/Mathf.h"

namespace vigil {
namespace {

// What counts is the double as stored, not the decimal in the source: 0.125 is an exact half at
// two decimals and goes up to 0.13, while 1.005 is stored slightly low and gives 1.00. A negative
// count of decimals acts as 0, so 2.5 at -1 gives "3".
TEST(Format, FixedRoundsHalvesAwayFromZeroOnTheExactBinaryValue) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {99.5, 0, "100"},
      {0.125, 2, "0.13"},
      {-0.125, 2, "-0.13"},
      // These sit just below the half in binary, so they round down.
      {1.005, 2, "1.00"},
      {2.675, 2, "2.67"},
      {9.995, 2, "9.99"},
      {1.45, 1, "1.4"},
      // And these just above it.
      {-0.005, 2, "-0.01"},
      {-1.55, 1, "-1.6"},
      {999.9996, 3, "1000.000"},
      {0.1, 20, "0.10000000000000000555"},
      {1e20, 1, "100000000000000000000.0"},
      {123.0, 0, "123"},
      {2.5, -1, "3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format::fixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
  }
}

TEST(Format, FixedNeverShowsANegativeZero) {
  // Each value rounds to zero at two decimals, and the sign must go with it; -0.004999 stops just
  // short of the half that would give -0.01.
  const double values[] = {-0.0, -0.001, -0.004999, -std::numeric_limits<double>::denorm_min()};
  for (double v : values) {
    EXPECT_EQ(Format::fixed(v, 2), "0.00") << v;
  }
  EXPECT_EQ(Format::fixed(-0.4, 0), "0");
}

// At 2.5 roundToInt goes to the even 2 but the display shows 3, so one can't replace the other. At
// 1.5 and 3.5 both agree.
TEST(Format, DisplayRoundingDiffersFromRoundToIntOnHalves) {
  const struct {
    float value;
    int even;
    const char* display;
  } cases[] = {{0.5f, 0, "1"}, {1.5f, 2, "2"}, {2.5f, 2, "3"}, {3.5f, 4, "4"}, {-2.5f, -2, "-3"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::roundToInt(c.value), c.even) << c.value;
    EXPECT_EQ(Format::fixed(static_cast<double>(c.value), 0), c.display) << c.value;
  }
}

TEST(Format, ShortestIsTheLeastTextThatReadsBack) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {500.0f, "500"}, {12345.5f, "12345.5"},       {0.1f, "0.1"},          {-3.0f, "-3"},
      {0.3f, "0.3"},   {1.0f / 3.0f, "0.33333334"}, {1e10f, "10000000000"}, {1.5e-5f, "0.000015"},
      {-0.0f, "0"},    {16777216.0f, "16777216"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format::shortest(c.value), c.text) << c.text;
  }
}

TEST(Format, ShortestReadsBackExactlyAcrossTheFloatRange) {
  const float values[] = {std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(),
                          3.14159265f,
                          -2.7182817e-20f,
                          6.02214e23f};
  for (float v : values) {
    const std::string text = Format::shortest(v);
    // Even the largest float, about 3.4e38, is written out in plain digits.
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    float back = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    // The parser must use up the whole text; stopping early could still leave a matching value.
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    EXPECT_EQ(back, v) << text;
  }
}

TEST(Format, Vec3ReadsAsATripleWithTwoDecimals) {
  // -2.5 and 0.125 are exact in binary, so the last part is a true half and rounds up to 0.13.
  EXPECT_EQ(Format::vec3(Vec3(1.0f, -2.5f, 0.125f)), "(1.00, -2.50, 0.13)");
  EXPECT_EQ(Format::vec3(Vec3(-0.001f, 0.0f, 1000.0f)), "(0.00, 0.00, 1000.00)");
}

}  // namespace
}  // namespace vigil
