/*
 * Holds the random generator to two promises: a seed fixes the whole sequence, and draws fill
 * their range evenly up to the stated ends. The generators use constant seeds, so even the
 * statistical checks give the same result on each run. Integer ranges leave out the upper end,
 * while float ranges and value() include it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <glm/geometric.hpp>
#include <set>
#include <vector>

#include "math/Random.h"

namespace vigil {
namespace {

// Advances the generator it is given, so a second call continues the sequence unless the caller
// seeds again.
std::vector<uint32_t> draws(Random& random, int count) {
  std::vector<uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.next());
  return out;
}

TEST(Random, TheSequenceIsFixedBySeedAlone) {
  // Recorded replays and run hashes depend on these exact numbers on every platform.
  Random random(42);
  EXPECT_EQ(draws(random, 5), (std::vector<uint32_t>{0xc2f57bd6u, 0x6b07c4a9u, 0x72b7b29bu,
                                                     0x44215383u, 0xf5af5eadu}));

  Random a(7);
  Random b(7);
  EXPECT_EQ(draws(a, 100), draws(b, 100));
  Random c(8);
  // Seeding again must wipe out the 100 draws already made and start the sequence over.
  a.seed(7);
  EXPECT_NE(draws(a, 10), draws(c, 10));
  a.seed(7);
  b.seed(7);
  // Mixing the kinds of draw shows that they stay in step; one that used up state differently
  // would shift all later ones.
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(a.range(-50, 50), b.range(-50, 50));
    ASSERT_EQ(a.value(), b.value());
    ASSERT_EQ(a.insideUnitSphere(), b.insideUnitSphere());
  }
}

TEST(Random, IntRangeExcludesTheUpperEndAndReachesEveryValue) {
  const struct { int lo, hi; } cases[] = {{3, 8}, {-3, 2}, {0, 2}, {-10, -9}};
  Random random(1);
  for (const auto& c : cases) {
    std::set<int> seen;
    // With at most five values in a range, 2000 draws leave practically no chance of missing one.
    for (int i = 0; i < 2000; ++i) {
      const int v = random.range(c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LT(v, c.hi);
      seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo)) << c.lo << ".." << c.hi;
  }
}

TEST(Random, IntRangeOfNothingReturnsLo) {
  Random random(3);
  EXPECT_EQ(random.range(5, 5), 5);
  // A reversed range counts as empty too.
  EXPECT_EQ(random.range(5, 2), 5);
}

TEST(Random, IntRangeHoldsAtTheLimitsOfInt) {
  Random random(4);
  for (int i = 0; i < 1000; ++i) {
    // The span here is 2^32 - 1, which does not fit in an int, so hi - lo must not be computed as
    // one.
    EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(random.range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
  }
}

TEST(Random, IntRangeIsUnbiasedOverAWideSpan) {
  // A span of 3 * 2^30 is where shortcuts show: taking next() modulo the span makes the lowest
  // third twice as likely, and multiplying without rejection favours every third value.
  const int lo = INT_MIN;
  const int hi = 1 << 30;  // INT_MIN + 3 * 2^30
  Random random(5);
  const int count = 6000;
  int lowThird = 0;
  int multipleOfThree = 0;
  for (int i = 0; i < count; ++i) {
    // Widened before subtracting, because the offset can reach 3 * 2^30 - 1, beyond the largest
    // int.
    const int64_t offset = static_cast<int64_t>(random.range(lo, hi)) - lo;
    if (offset < (int64_t{1} << 30)) ++lowThird;
    if (offset % 3 == 0) ++multipleOfThree;
  }
  // Either shortcut would give a share near 1/2. Chance alone spreads the share by about 0.006, so
  // 0.04 tells the two apart.
  EXPECT_NEAR(static_cast<double>(lowThird) / count, 1.0 / 3.0, 0.04);
  EXPECT_NEAR(static_cast<double>(multipleOfThree) / count, 1.0 / 3.0, 0.04);
}

TEST(Random, FloatRangeIncludesBothEnds) {
  Random random(6);
  EXPECT_EQ(random.range(1.0f, 1.0f), 1.0f);
  EXPECT_EQ(random.range(-2.5f, -2.5f), -2.5f);
  // The ends are allowed but need not turn up in these draws; the next test forces them.
  for (int i = 0; i < 100000; ++i) {
    const float v = random.range(-3.0f, 5.0f);
    ASSERT_GE(v, -3.0f);
    ASSERT_LE(v, 5.0f);
    const float u = random.value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
}

TEST(Random, TheExtremeDrawsMapExactlyOntoTheEnds) {
  // Seeds whose first draw is as large and as small as next() gets.
  const uint64_t topSeed = 6789416;
  const uint64_t bottomSeed = 10483741;
  // These two asserts guard the premise: if the sequence changed, the seeds would no longer give
  // extreme draws and the checks below would mean nothing.
  ASSERT_GE(Random(topSeed).next(), 0xffffff00u);
  ASSERT_LT(Random(bottomSeed).next(), 0x100u);
  EXPECT_EQ(Random(topSeed).value(), 1.0f);
  EXPECT_EQ(Random(bottomSeed).value(), 0.0f);
  // Exact equality, since lo + (hi - lo) * 1 could round to a neighbour of 7.1.
  EXPECT_EQ(Random(topSeed).range(-0.3f, 7.1f), 7.1f);
  EXPECT_EQ(Random(bottomSeed).range(-0.3f, 7.1f), -0.3f);
}

TEST(Random, PointsFallInsideTheUnitShapesOnAllSides) {
  Random random(9);
  glm::bvec3 negative(false);
  glm::bvec3 positive(false);
  for (int i = 0; i < 2000; ++i) {
    const Vec3 p = random.insideUnitSphere();
    ASSERT_LE(glm::length(p), 1.0f);
    // Collects, axis by axis, whether some point passed -0.5; the line below does the same for
    // +0.5. A sampler stuck in one octant or near the centre would leave a flag unset.
    negative = negative || glm::lessThan(p, Vec3(-0.5f));
    positive = positive || glm::greaterThan(p, Vec3(0.5f));
    const Vec2 q = random.insideUnitCircle();
    ASSERT_LE(glm::length(q), 1.0f);
  }
  EXPECT_TRUE(glm::all(negative));
  EXPECT_TRUE(glm::all(positive));
}

TEST(Random, TheGlobalGeneratorIsOneSeedableInstance) {
  // The instance is shared by the whole process, so it is seeded first to drop whatever state
  // earlier code left.
  Random::global().seed(11);
  Random expected(11);
  EXPECT_EQ(&Random::global(), &Random::global());
  EXPECT_EQ(draws(Random::global(), 10), draws(expected, 10));
}

}  // namespace
}  // namespace vigil
