/*
 * Checks the geometry of a Catmull-Rom curve addressed by distance along it rather than by a curve
 * parameter. Most tests walk the curve in equal distances through samples and compare neighbouring
 * points, using control points whose uneven spacing is hard on such curves. The rest cover the
 * ends, closed curves and input too short to form a curve.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "spline/CatmullRomSpline.h"

namespace vigil {
namespace {

// Unevenly spaced points, where a uniformly spaced Catmull-Rom curve forms a loop.
const std::vector<Vec3> Uneven = {{0, 0, 0}, {1, 0, 1}, {1.1f, 0, 1}, {2, 0, 0}, {4, 0, 3}};

// Returns count + 1 points, since both distance 0 and the full length are included. The count must
// be above zero because it is the divisor.
std::vector<Vec3> samples(const CatmullRomSpline& s, int count) {
  std::vector<Vec3> out;
  for (int i = 0; i <= count; ++i) {
    out.push_back(s.pointAt(s.length() * static_cast<float>(i) / static_cast<float>(count)));
  }
  return out;
}

TEST(CatmullRomSpline, PassesThroughEveryControlPoint) {
  for (const bool closed : {false, true}) {
    const CatmullRomSpline s(Uneven, closed);
    // The closed outline's straight sides add up to about 11.5, so samples lie roughly 0.003 apart
    // and the nearest is about half that from a control point, inside the 2e-3 tolerance.
    const std::vector<Vec3> along = samples(s, 4000);
    for (const Vec3& p : Uneven) {
      float nearest = 1e9f;
      for (const Vec3& q : along) nearest = std::min(nearest, glm::length(q - p));
      EXPECT_LT(nearest, 2e-3f) << "closed " << closed;
    }
    EXPECT_LT(glm::length(s.pointAt(0) - Uneven.front()), 1e-5f);
  }
}

TEST(CatmullRomSpline, NeverDoublesBackOnItself) {
  const CatmullRomSpline s(Uneven, false);
  const std::vector<Vec3> along = samples(s, 2000);
  for (size_t i = 2; i < along.size(); ++i) {
    const Vec3 a = along[i - 1] - along[i - 2];
    const Vec3 b = along[i] - along[i - 1];
    // A positive dot product means the heading turned by less than 90 degrees between samples; a
    // cusp or a tight loop would turn it further.
    ASSERT_GT(glm::dot(a, b), 0) << "a cusp or loop near sample " << i;
  }
}

TEST(CatmullRomSpline, EqualStepsOfDistanceAreEqualStepsAlongTheCurve) {
  const CatmullRomSpline s(Uneven, false);
  const std::vector<Vec3> along = samples(s, 200);
  const float step = s.length() / 200;
  for (size_t i = 1; i < along.size(); ++i) {
    // A chord is never longer than its arc, so bends make the measured distance fall slightly
    // short of the step; the 3 percent leaves room for that.
    EXPECT_NEAR(glm::length(along[i] - along[i - 1]), step, step * 0.03f) << i;
  }
  EXPECT_GT(s.length(), glm::length(Uneven.back() - Uneven.front()));
}

TEST(CatmullRomSpline, OpenEndsClampAndClosedCurvesWrap) {
  const CatmullRomSpline open(Uneven, false);
  // Clamping gives the very same distance, so these can be compared exactly, while wrapping below
  // involves rounding and needs a tolerance.
  EXPECT_EQ(open.pointAt(-5), open.pointAt(0));
  EXPECT_EQ(open.pointAt(open.length() + 5), open.pointAt(open.length()));
  EXPECT_LT(glm::length(open.pointAt(open.length()) - Uneven.back()), 1e-4f);

  const CatmullRomSpline ring(Uneven, true);
  EXPECT_GT(ring.length(), open.length());
  EXPECT_LT(glm::length(ring.pointAt(ring.length() + 1) - ring.pointAt(1)), 1e-3f);
  EXPECT_LT(glm::length(ring.pointAt(-1) - ring.pointAt(ring.length() - 1)), 1e-3f);
  const CatmullRomSpline square({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true);
  EXPECT_GT(glm::dot(square.directionAt(0), square.directionAt(square.length() - 0.05f)), 0.999f)
      << "a closed curve runs smoothly through its first point";
  // The tangent at the first point follows the line between its neighbours: from (0, 0, 10) to
  // (10, 0, 0) is (10, 0, -10), which normalises to the direction of (1, 0, -1).
  EXPECT_GT(glm::dot(square.directionAt(0), glm::normalize(Vec3(1, 0, -1))), 0.999f)
      << "heading from the last point's side toward the second";
}

// A single point counts as empty, yet it is still returned for any distance; only the direction
// has no answer and comes back as zero.
TEST(CatmullRomSpline, TooFewPointsMakeNoCurve) {
  const CatmullRomSpline one({{1, 2, 3}}, false);
  EXPECT_TRUE(one.empty());
  EXPECT_EQ(one.length(), 0);
  EXPECT_EQ(one.pointAt(4), Vec3(1, 2, 3));
  EXPECT_EQ(one.directionAt(4), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace vigil
