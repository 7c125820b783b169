/*
 * Fixes the rotation conventions of the engine and the edge cases of its quaternion helpers.
 * Expected directions come from hand-written axis turns and plain vectors, so an error in
 * fromEuler can't hide behind itself; later tests then use fromEuler to build their expected
 * values. Rotations are mostly compared by the angle between them, because q and -q turn a vector
 * alike. Exact equality is kept for results that must be a particular quaternion, such as the
 * identity or the end of a turn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "math/Mathf.h"
#include "math/Rotation.h"

namespace vigil {
namespace {

// A rotation of zero looks along Z with Y up and X to the right; lookRotation is tested against
// this frame.
const Vec3 X(1.0f, 0.0f, 0.0f);
const Vec3 Y(0.0f, 1.0f, 0.0f);
const Vec3 Z(0.0f, 0.0f, 1.0f);

// Same rotation, whichever of the two quaternions stands for it.
void expectSameRotation(Quat actual, Quat expected, float toleranceDegrees = 1e-3f) {
  // The limit is in degrees. All components are printed on failure, as an angle alone would not
  // show which axis is wrong.
  EXPECT_LT(Rotation::angle(actual, expected), toleranceDegrees)
      << "actual (w " << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z
      << ") expected (w " << expected.w << ", " << expected.x << ", " << expected.y << ", "
      << expected.z << ")";
}

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quaternion that is not of unit length would distort the vectors it is applied to, so builders
// and blends are checked for it.
void expectUnit(Quat q) {
  EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
}

// The engine's axis rotations written out by hand: +y turns z toward x, +x turns z toward -y,
// +z turns x toward y.
Vec3 turnAboutY(float degrees, Vec3 v) {
  // At 90 degrees c = 0 and s = 1, so Z = (0, 0, 1) becomes (1, 0, 0), which is X.
  const float c = std::cos(degrees * Mathf::Deg2Rad);
  const float s = std::sin(degrees * Mathf::Deg2Rad);
  return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}
Vec3 turnAboutX(float degrees, Vec3 v) {
  const float c = std::cos(degrees * Mathf::Deg2Rad);
  const float s = std::sin(degrees * Mathf::Deg2Rad);
  return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}
Vec3 turnAboutZ(float degrees, Vec3 v) {
  const float c = std::cos(degrees * Mathf::Deg2Rad);
  const float s = std::sin(degrees * Mathf::Deg2Rad);
  return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

TEST(Rotation, SingleAxisEulerAnglesTurnTheWayTheFrameSays) {
  const struct {
    Vec3 euler, in, out;
  } cases[] = {
      {Vec3(0, 90, 0), Z, X},  {Vec3(0, 90, 0), X, -Z},  {Vec3(0, -90, 0), Z, -X},
      {Vec3(90, 0, 0), Z, -Y}, {Vec3(90, 0, 0), Y, Z},   {Vec3(0, 0, 90), X, Y},
      {Vec3(0, 0, 90), Y, -X}, {Vec3(0, 180, 0), Z, -Z},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "euler " << c.euler.x << ", " << c.euler.y << ", " << c.euler.z);
    // Multiplying a quaternion by a vector turns the vector, so each case reads as "in ends up at
    // out".
    expectNear(Rotation::fromEuler(c.euler) * c.in, c.out);
  }
}

TEST(Rotation, EulerAnglesApplyZThenXThenY) {
  // All three angles are nonzero in each triple, so applying the axes in another order gives a
  // different result.
  const Vec3 eulers[] = {Vec3(30, 45, 60), Vec3(-20, 200, 10), Vec3(80, -30, 135)};
  const Vec3 probes[] = {X, Y, Z, Vec3(0.3f, -1.2f, 2.0f)};
  for (const Vec3& e : eulers) {
    const Quat q = Rotation::fromEuler(e);
    expectUnit(q);
    for (const Vec3& v : probes) {
      SCOPED_TRACE(testing::Message() << "euler " << e.x << ", " << e.y << ", " << e.z);
      // The innermost call runs first: z, then x, then y.
      expectNear(q * v, turnAboutY(e.y, turnAboutX(e.x, turnAboutZ(e.z, v))), 1e-5f);
    }
  }
}

// At x = 90 the y and z turns share one axis and y - z is what remains: 30 - 40 = -10, reported as
// y = 350 with z = 0. At x = -90 it is y + z, 30 + 40 = 70. At 89.5 the angles can still be told
// apart and must come back unchanged.
TEST(Rotation, ToEulerInvertsFromEulerIntoZeroTo360) {
  const struct {
    Vec3 in, expected;
  } cases[] = {
      {Vec3(10, 20, 30), Vec3(10, 20, 30)},
      {Vec3(-10, -20, -30), Vec3(350, 340, 330)},
      {Vec3(370, 400, -720), Vec3(10, 40, 0)},
      {Vec3(0, 90, 0), Vec3(0, 90, 0)},
      {Vec3(0, -0.0f, 0), Vec3(0, 0, 0)},
      // x past 90 has the same rotation as 180 - x with y and z turned half round.
      {Vec3(100, 0, 0), Vec3(80, 180, 180)},
      {Vec3(-135, 10, 20), Vec3(315, 190, 200)},
      // Straight up or down only y and z together are fixed; z is reported as 0.
      {Vec3(90, 30, 0), Vec3(90, 30, 0)},
      {Vec3(-90, 30, 0), Vec3(270, 30, 0)},
      {Vec3(90, 30, 40), Vec3(90, 350, 0)},
      {Vec3(-90, 30, 40), Vec3(270, 70, 0)},
      {Vec3(89.5f, 30, 40), Vec3(89.5f, 30, 40)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "euler " << c.in.x << ", " << c.in.y << ", " << c.in.z);
    const Quat q = Rotation::fromEuler(c.in);
    const Vec3 out = Rotation::toEuler(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(out[i], 0.0f);
      EXPECT_LT(out[i], 360.0f);
      // Rules out -0, which passes the range check above but would print with a minus sign.
      EXPECT_FALSE(std::signbit(out[i]));
      // Compared as wrapped angles, so 359.999 counts as close to 0.
      EXPECT_NEAR(Mathf::deltaAngle(out[i], c.expected[i]), 0.0f, 2e-3f) << "axis " << i;
    }
    // The angles may differ from those put in, but they must describe the same rotation.
    expectSameRotation(Rotation::fromEuler(out), q);
  }
}

TEST(Rotation, AZeroOrUnusableQuaternionIsTheIdentity) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // 1e-30 is not zero, but its square underflows to zero in float, so dividing by the computed
  // length would fail. NaN and infinity have no usable length either.
  const Quat bad[] = {Quat(0, 0, 0, 0), Quat(1e-30f, 0, 0, 0), Quat(nan, 0, 0, 0),
                      Quat(1, inf, 0, 0)};
  for (const Quat& q : bad) {
    EXPECT_EQ(Rotation::normalized(q), Rotation::identity());
    EXPECT_EQ(Rotation::toEuler(q), Vec3(0.0f));
    EXPECT_EQ(Rotation::inverse(q), Rotation::identity());
  }
  const Quat zero(0, 0, 0, 0);
  const Quat yaw90 = Rotation::fromEuler(Vec3(0, 90, 0));
  // A zero quaternion blends as if it were the identity, so halfway to 90 degrees is 45.
  expectSameRotation(Rotation::lerp(zero, yaw90, 0.5f), Rotation::fromEuler(Vec3(0, 45, 0)));
  expectSameRotation(Rotation::slerp(zero, yaw90, 0.5f), Rotation::fromEuler(Vec3(0, 45, 0)));
  EXPECT_FLOAT_EQ(Rotation::angle(zero, yaw90), 90.0f);
  // A zero in three components is fine as long as the length is usable; this one is merely scaled
  // to unit length.
  EXPECT_EQ(Rotation::normalized(Quat(0, 0, 0, 3)), Quat(0, 0, 0, 1));
}

TEST(Rotation, InterpolationTakesTheShorterArcWithClampedT) {
  const Quat a = Rotation::fromEuler(Vec3(0, 10, 0));
  const Quat b = Rotation::fromEuler(Vec3(0, 50, 0));
  const Quat start = Rotation::identity();
  const Quat end = Rotation::fromEuler(Vec3(0, 350, 0));
  using Interp = Quat (*)(Quat, Quat, float);
  // Both blends must meet the same rules, so one body runs through function pointers.
  for (Interp interp : {Interp{&Rotation::lerp}, Interp{&Rotation::slerp}}) {
    // -b is the same rotation as b; the blend must not swing the long way to reach it.
    const Quat viaNegated = interp(a, -b, 0.5f);
    expectUnit(viaNegated);
    expectSameRotation(viaNegated, Rotation::fromEuler(Vec3(0, 30, 0)));
    // 0 to 350 is a 10 degree turn backwards, not 350 forwards.
    expectSameRotation(interp(start, end, 0.5f), Rotation::fromEuler(Vec3(0, 355, 0)));
    // t = 2 acts as 1 and t = -1 as 0, so the blend never runs past its ends.
    expectSameRotation(interp(a, b, 2.0f), b, 1e-4f);
    expectSameRotation(interp(a, b, -1.0f), a, 1e-4f);
  }
}

TEST(Rotation, SlerpKeepsTheAngularSpeedWhereLerpDoesNot) {
  const Quat start = Rotation::identity();
  const Quat end = Rotation::fromEuler(Vec3(0, 90, 0));
  // A quarter of the time covers a quarter of the turn: 90 / 4 = 22.5.
  EXPECT_NEAR(Rotation::angle(start, Rotation::slerp(start, end, 0.25f)), 22.5f, 1e-3f);
  // The normalised straight blend lags behind at a quarter: about 21.6 degrees.
  EXPECT_NEAR(Rotation::angle(start, Rotation::lerp(start, end, 0.25f)), 21.59f, 0.01f);
}

TEST(Rotation, AngleIsTheShortestTurnAndAccurateWhenSmall) {
  const Quat q = Rotation::fromEuler(Vec3(20, 30, 40));
  // Negating a quaternion leaves its rotation alone, so the angle must be 0 and not 360.
  EXPECT_NEAR(Rotation::angle(q, -q), 0.0f, 1e-4f);
  EXPECT_NEAR(
      Rotation::angle(Rotation::fromEuler(Vec3(0, 10, 0)), Rotation::fromEuler(Vec3(0, 350, 0))),
      20.0f, 1e-3f);
  // The cosine of half this angle rounds to 1 in float, so an arc cosine would return 0 here.
  EXPECT_NEAR(Rotation::angle(Rotation::identity(), Rotation::angleAxis(0.01f, Y)), 0.01f, 1e-5f);
}

// Three steps of 30 reach 90, and the fourth has 10 degrees left. It must return the target
// itself, so that a caller can test for arrival with ==.
TEST(Rotation, RotateTowardsStepsByAtMostTheLimitAndLandsExactly) {
  const Quat to = Rotation::fromEuler(Vec3(0, 100, 0));
  Quat current = Rotation::identity();
  for (float expected : {30.0f, 60.0f, 90.0f}) {
    current = Rotation::rotateTowards(current, to, 30.0f);
    EXPECT_NEAR(Rotation::angle(Rotation::identity(), current), expected, 1e-3f);
    expectSameRotation(current, Rotation::fromEuler(Vec3(0, expected, 0)));
  }
  current = Rotation::rotateTowards(current, to, 30.0f);
  EXPECT_EQ(current, Rotation::normalized(to));
  // Already there with a step of zero: no division by the zero angle may spoil the result.
  EXPECT_EQ(Rotation::rotateTowards(to, to, 0.0f), Rotation::normalized(to));
}

TEST(Rotation, AngleAxisAcceptsAnyAxisLength) {
  expectNear(Rotation::angleAxis(90.0f, Vec3(0, 5, 0)) * Z, X);
  expectNear(Rotation::angleAxis(-90.0f, Vec3(0.001f, 0, 0)) * Z, Y);
  // A zero axis gives no direction to turn about, so the result is no turn, whatever the angle.
  EXPECT_EQ(Rotation::angleAxis(45.0f, Vec3(0.0f)), Rotation::identity());
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUpUp) {
  const struct {
    Vec3 forward, up;
  } cases[] = {
      {X, Y}, {-Z, Y}, {Vec3(1, 1, 0), Y}, {Vec3(-3, 0.5f, 2), Y}, {Z, X}, {Vec3(0, 0, 2), -Y},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "forward " << c.forward.x << ", " << c.forward.y << ", " << c.forward.z);
    // The forward vectors are not all of unit length, nor all at right angles to up, so the
    // function has to normalise and straighten them itself.
    const Quat q = Rotation::lookRotation(c.forward, c.up);
    expectUnit(q);
    expectNear(q * Z, glm::normalize(c.forward));
    // Right lies across up, and the rotated up leans toward the wanted one.
    EXPECT_NEAR(glm::dot(q * X, c.up), 0.0f, 1e-5f);
    // The dot product above would also be 0 for an upside-down result; this check rules that out.
    EXPECT_GT(glm::dot(q * Y, c.up), 0.0f);
  }
  // With no up given, Y is used, and looking along X is a yaw of 90.
  expectSameRotation(Rotation::lookRotation(X), Rotation::fromEuler(Vec3(0, 90, 0)));
}

TEST(Rotation, LookRotationHandlesZeroAndVerticalForwards) {
  EXPECT_EQ(Rotation::lookRotation(Vec3(0.0f)), Rotation::identity());
  // These run parallel to the default up, whose cross product with forward is zero and can't
  // supply a right axis. The roll is then open, so just the unit length and the forward direction
  // are checked.
  for (const Vec3& forward : {Vec3(0, 1, 0), Vec3(0, -3, 0)}) {
    const Quat q = Rotation::lookRotation(forward);
    expectUnit(q);
    expectNear(q * Z, glm::normalize(forward));
  }
  // A zero up vector leaves the roll open in the same way, but forward must still be met.
  expectNear(Rotation::lookRotation(X, Vec3(0.0f)) * Z, X);
}

TEST(Rotation, FromToRotationIsTheSmallestTurnBetweenDirections) {
  // Opposite directions such as Z and -Z have a zero cross product and many possible axes, so the
  // test accepts any axis that gives a half turn. The last case is almost opposite, where the
  // cross product is tiny but not zero.
  const struct {
    Vec3 from, to;
  } cases[] = {
      {X, Y},
      {Z, -Z},
      {X, -X},
      {Vec3(1, 2, 3), Vec3(1, 2, 3)},
      {Vec3(1, 2, 3), Vec3(-2, 0.5f, 1)},
      {Vec3(0, 0, 1), Vec3(1e-4f, 0, -1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.x << ", " << c.from.y << ", " << c.from.z << " -> "
                                    << c.to.x << ", " << c.to.y << ", " << c.to.z);
    const Vec3 a = glm::normalize(c.from);
    const Vec3 b = glm::normalize(c.to);
    const Quat q = Rotation::fromToRotation(c.from, c.to);
    expectUnit(q);
    expectNear(q * a, b);
    // The arc tangent stays accurate near 0 and 180 degrees, where an arc cosine of the dot
    // product loses digits.
    const float between = std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
    // Reaching the target direction is not enough: an added twist about it would make the turn
    // larger than the angle between the two.
    EXPECT_NEAR(Rotation::angle(Rotation::identity(), q), between * Mathf::Rad2Deg, 1e-3f);
  }
  EXPECT_EQ(Rotation::fromToRotation(Vec3(0.0f), X), Rotation::identity());
}

TEST(Rotation, InverseUndoesTheRotation) {
  // The factor 3 makes the length wrong on purpose, so inverse has to normalise and not just flip
  // the sign of x, y and z.
  const Quat q = Rotation::fromEuler(Vec3(25, -70, 110)) * 3.0f;
  const Vec3 v(0.3f, -1.2f, 2.0f);
  // q is normalised before it turns v, as the product with a quaternion of length 3 would not be a
  // pure rotation.
  expectNear(Rotation::inverse(q) * (Rotation::normalized(q) * v), v);
}

}  // namespace
}  // namespace vigil
