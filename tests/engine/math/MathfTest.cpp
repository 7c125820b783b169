/*
 * Pins the numeric contract of the float and vector helpers: interpolation, stepping toward a
 * target, damped following, comparison, rounding and angle wrapping. Most tests run a table of
 * cases and name the failing one through a trace or message. Exact equality is used where a result
 * must land on a value, such as the end of a lerp or the target of a move, and a tolerance where
 * rounding is expected. smoothDamp also keeps state between calls in the velocity the caller
 * passes in, so those tests check both results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "math/Mathf.h"

namespace vigil {
namespace {

struct LerpCase {
  // clamped is the result with t held to 0..1, unclamped the one with t used as given: from 0 to
  // 10 at t = 2 they are 10 and 20.
  float a, b, t, clamped, unclamped;
};

TEST(Mathf, LerpClampsTAndHitsTheEndsExactly) {
  const LerpCase cases[] = {
      {0.0f, 10.0f, -1.0f, 0.0f, -10.0f}, {0.0f, 10.0f, 0.25f, 2.5f, 2.5f},
      {0.0f, 10.0f, 2.0f, 10.0f, 20.0f},  {5.0f, -5.0f, 0.5f, 0.0f, 0.0f},
      {1e8f, 1.0f, 1.0f, 1.0f, 1.0f},  // a + (b - a) * t would give 0 here
  };
  for (const LerpCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b << " at " << c.t);
    EXPECT_FLOAT_EQ(Mathf::lerp(c.a, c.b, c.t), c.clamped);
    EXPECT_FLOAT_EQ(Mathf::lerpUnclamped(c.a, c.b, c.t), c.unclamped);
  }
  const Vec3 a(1.0f, 2.0f, 3.0f);
  const Vec3 b(-4.0f, 0.5f, 1e8f);
  // Exact equality on purpose: b.z is 1e8 beside a.z = 3, where a rounded sum could miss the end.
  EXPECT_EQ(Mathf::lerp(a, b, 1.5f), b);
  EXPECT_EQ(Mathf::lerp(a, b, -0.5f), a);
  EXPECT_TRUE(Mathf::vecEqual(Mathf::lerp(a, Vec3(3.0f, 2.0f, 1.0f), 0.5f), Vec3(2.0f)));
}

TEST(Mathf, InverseLerpIsClampedAndSafeOnAnEmptyRange) {
  EXPECT_FLOAT_EQ(Mathf::inverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::inverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  // A range may run downward: (12.5 - 20) / (10 - 20) = 0.75.
  EXPECT_FLOAT_EQ(Mathf::inverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
  // Both ends equal would mean 0 / 0, so the result is fixed at 0 instead of NaN.
  EXPECT_EQ(Mathf::inverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
}

TEST(Mathf, MoveTowardsNeverPassesAndStopsExactlyOnTheTarget) {
  const struct {
    float from, to, step;
  } cases[] = {{0.1f, 0.7f, 0.2f}, {5.0f, -1.3f, 0.7f}, {2.0f, 2.0f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " by " << c.step);
    float current = c.from;
    // The limit of 100 steps ends the loop if the target is never hit exactly; the check after it
    // then fails.
    for (int i = 0; i < 100 && current != c.to; ++i) {
      const float next = Mathf::moveTowards(current, c.to, c.step);
      // The small factor allows for rounding in next - current. The step may be shorter than the
      // limit, as the last one usually is.
      EXPECT_LE(std::abs(next - current), c.step * 1.0001f);
      EXPECT_LE(std::abs(c.to - next), std::abs(c.to - current));
      current = next;
    }
    EXPECT_EQ(current, c.to);
    // A further call from the target must stay there rather than swing back and forth.
    EXPECT_EQ(Mathf::moveTowards(current, c.to, c.step), c.to);
  }
}

TEST(Mathf, MoveTowardsVectorStepsAlongTheLineAndLandsOnTheTarget) {
  const Vec3 target(3.0f, 4.0f, 0.0f);
  Vec3 current(0.0f);
  // The distance is 5 and the direction (0.6, 0.8, 0), so a step of 2 gives (1.2, 1.6, 0). After
  // the second step 1 unit is left, less than the third step, which must land on the target.
  current = Mathf::moveTowards(current, target, 2.0f);
  EXPECT_TRUE(Mathf::vecEqual(current, Vec3(1.2f, 1.6f, 0.0f)));
  current = Mathf::moveTowards(current, target, 2.0f);
  current = Mathf::moveTowards(current, target, 2.0f);
  EXPECT_EQ(current, target);
}

// Reference values worked out in double from omega = 2/T, x = omega dt,
// e = 1/(1 + x + 0.48x^2 + 0.235x^3), c = current - target clamped to maxSpeed T,
// t = (v + omega c) dt, v' = (v - omega t) e, result = target' + (c + t) e with target' the
// target as moved by the clamp.
struct SmoothDampCase {
  // First case by hand: omega = 2, x = 0.2, e = 1 / 1.22108 = 0.81895, c = -10, t = -2, so v' = 4e
  // = 3.2758 and the result is 10 - 12e = 0.1726. With maxSpeed 2 the second case has c = -2 and
  // target' = 2, giving 2 - 2.4e = 0.0345.
  float current, target, velocity, smoothTime, dt, maxSpeed;
  float result, newVelocity;
};

TEST(Mathf, SmoothDampFollowsTheCriticallyDampedStep) {
  const float inf = Mathf::Infinity;
  const SmoothDampCase cases[] = {
      {0.0f, 10.0f, 0.0f, 1.0f, 0.1f, inf, 0.17263406f, 3.27578865f},
      {0.0f, 10.0f, 0.0f, 1.0f, 0.1f, 2.0f, 0.03452681f, 0.65515773f},
      {5.0f, -3.0f, 1.5f, 0.3f, 0.02f, inf, 4.96260322f, -5.08665138f},
      {-2.0f, 4.0f, -3.0f, 0.5f, 0.25f, inf, -0.69613260f, 8.83977901f},
  };
  for (const SmoothDampCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " v " << c.velocity);
    // A copy, since smoothDamp overwrites the velocity with the one for the next step.
    float velocity = c.velocity;
    EXPECT_NEAR(Mathf::smoothDamp(c.current, c.target, velocity, c.smoothTime, c.dt, c.maxSpeed),
                c.result, 1e-5f);
    EXPECT_NEAR(velocity, c.newVelocity, 1e-5f);
  }
}

TEST(Mathf, SmoothDampReturnsTheTargetInsteadOfOvershooting) {
  const struct {
    // Without the stop, the first case would step to about 12.56, well past 10. The second is its
    // mirror image from above.
    float current, target, velocity;
  } cases[] = {{9.99f, 10.0f, 50.0f}, {10.01f, 10.0f, -50.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " with v " << c.velocity);
    float velocity = c.velocity;
    EXPECT_EQ(Mathf::smoothDamp(c.current, c.target, velocity, 0.3f, 0.1f), c.target);
    // Velocity is cleared as well; keeping 50 would throw the value off the target on the next
    // call.
    EXPECT_EQ(velocity, 0.0f);

    Vec3 v3(c.velocity, 0.0f, 0.0f);
    const Vec3 target(c.target, 1.0f, 2.0f);
    // y and z already sit on the target, so x alone could overshoot.
    EXPECT_EQ(Mathf::smoothDamp(Vec3(c.current, 1.0f, 2.0f), target, v3, 0.3f, 0.1f), target);
    EXPECT_EQ(v3, Vec3(0.0f));
  }
}

TEST(Mathf, SmoothDampVectorClampsTheChangeByLength) {
  // Along the direction (0.6, 0.8, 0) the vector step must equal the scalar one: clamping
  // each axis on its own would bend the path.
  float scalarVelocity = 0.0f;
  const float scalar = Mathf::smoothDamp(0.0f, 10.0f, scalarVelocity, 1.0f, 0.1f, 2.0f);
  Vec3 velocity(0.0f);
  // The target is 10 away, the same distance as in the scalar call, so both are clamped to a
  // change of 2.
  const Vec3 result =
      Mathf::smoothDamp(Vec3(0.0f), Vec3(6.0f, 8.0f, 0.0f), velocity, 1.0f, 0.1f, 2.0f);
  const Vec3 dir(0.6f, 0.8f, 0.0f);
  EXPECT_TRUE(Mathf::vecEqual(result, dir * scalar));
  EXPECT_TRUE(Mathf::vecEqual(velocity, dir * scalarVelocity));
}

TEST(Mathf, SmoothDampSettlesWithoutPassingTheTarget) {
  float current = 0.0f;
  float velocity = 8.0f;  // already moving toward the target
  for (int i = 0; i < 200; ++i) {
    current = Mathf::smoothDamp(current, 1.0f, velocity, 0.2f, 1.0f / 60.0f);
    // Checked after each step, as a brief overshoot would be gone by the end. The 200 steps cover
    // about 3.3 seconds, over sixteen times the smooth time of 0.2.
    ASSERT_LE(current, 1.0f);
  }
  EXPECT_NEAR(current, 1.0f, 1e-4f);
}

// The limit lies between 0.9e-5 and 1.1e-5 in length. Three axes of 0.5e-5 give 0.87e-5 and pass;
// three of 0.6e-5 give 1.04e-5 and fail.
TEST(Mathf, VectorEqualityUsesTheSquaredLengthOfTheDifference) {
  const Vec3 base(1.0f, -2.0f, 0.5f);
  const struct {
    Vec3 offset;
    bool equal;
  } cases[] = {
      {Vec3(0.9e-5f, 0.0f, 0.0f), true},        {Vec3(1.1e-5f, 0.0f, 0.0f), false},
      {Vec3(0.0f, 0.0f, -0.9e-5f), true},       {Vec3(0.5e-5f, 0.5e-5f, 0.5e-5f), true},
      {Vec3(0.6e-5f, 0.6e-5f, 0.6e-5f), false},  // each axis small, the length is not
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y << ", " << c.offset.z);
    // Both orders are tried because equality must be symmetric.
    EXPECT_EQ(Mathf::vecEqual(base, base + c.offset), c.equal);
    EXPECT_EQ(Mathf::vecEqual(base + c.offset, base), c.equal);
  }
}

TEST(Mathf, ApproximatelyIsAbsoluteNearZeroAndRelativeAboveOne) {
  EXPECT_TRUE(Mathf::approximately(0.1f + 0.2f, 0.3f));
  EXPECT_TRUE(Mathf::approximately(0.0f, 5e-7f));
  EXPECT_FALSE(Mathf::approximately(0.0f, 1e-5f));
  // The gap of 0.5 is 5e-7 of the value and passes, while the gap of 1e-5 at 1 is too large.
  EXPECT_TRUE(Mathf::approximately(1000000.0f, 1000000.5f));
  EXPECT_FALSE(Mathf::approximately(1.0f, 1.00001f));
}

// Values outside int saturate at its limits and NaN gives 0, where a bare cast would be undefined.
TEST(Mathf, RoundToIntTakesHalvesToTheEvenNeighbour) {
  const struct {
    float value;
    int rounded;
  } cases[] = {{2.5f, 2},        {3.5f, 4},         {-2.5f, -2},
               {-3.5f, -4},      {0.5f, 0},         {1.5f, 2},
               {2.49f, 2},       {2.51f, 3},        {-0.4f, 0},
               {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::roundToInt(c.value), c.rounded) << c.value;
  }
}

// deltaAngle lies above -180 and up to 180 inclusive, so a half turn is reported as +180 in either
// direction: 180 to 0 gives 180, not -180.
TEST(Mathf, AnglesWrap) {
  const struct {
    float a, b, delta;
  } deltas[] = {{10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
                {180.0f, 0.0f, 180.0f},  {0.0f, 540.0f, 180.0f}, {0.0f, -190.0f, 170.0f},
                {-720.0f, 45.0f, 45.0f}};
  for (const auto& c : deltas) {
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(c.a, c.b), c.delta) << c.a << " -> " << c.b;
  }
  EXPECT_FLOAT_EQ(Mathf::repeat(-1.0f, 360.0f), 359.0f);
  EXPECT_FLOAT_EQ(Mathf::repeat(725.0f, 360.0f), 5.0f);
  // In float, 360 - 1e-6 rounds to 360 itself, yet the result must stay below the length.
  EXPECT_LT(Mathf::repeat(-1e-6f, 360.0f), 360.0f);
  // With length 2 the value climbs to 2 and falls back over a period of 4, so 3 gives 1, and 5
  // gives 1 on the next climb.
  EXPECT_FLOAT_EQ(Mathf::pingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::pingPong(5.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::pingPong(-0.5f, 2.0f), 0.5f);
}

// The result is 1 or -1 here and not 0, so code that multiplies by it keeps its magnitude at zero.
TEST(Mathf, SignCountsZeroAsPositive) {
  EXPECT_EQ(Mathf::sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::sign(-0.001f), -1.0f);
  EXPECT_EQ(Mathf::sign(7.0f), 1.0f);
}

}  // namespace
}  // namespace vigil
