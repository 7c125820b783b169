/*
 * Checks how far an object has turned after a given time by comparing its rotation with one
 * computed directly. The parameterised test covers tilted starts, a negative rate and slowed game
 * time, and the last test switches the component off and on again.
 */
#include <gtest/gtest.h>

#include "TestApp.h"
#include "math/Rotation.h"
#include "rotator/Rotator.h"

namespace vigil::test {
namespace {

struct TurnCase {
  const char* name;
  Vec3 startEuler;
  Vec3 axis;
  float rate;
  double seconds;
  float timeScale;
};

class Turning : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Turning, TurnsAboutItsOwnAxisAtAConstantRate) {
  const TurnCase& c = GetParam();
  TestApp t(TestApp::headlessOptions(0.02));
  t.loadScene("S", [](Scene&) {});
  GameObject& o = t.engine().createObject("coin");
  const Quat start = Rotation::fromEuler(c.startEuler);
  o.transform().setRotation(start);
  auto& rotator = o.addComponent<Rotator>();
  rotator.setAxis(c.axis);
  rotator.setDegreesPerSecond(c.rate);
  Time::setTimeScale(c.timeScale);
  t.stepSeconds(c.seconds);
  // For the slow motion case this is 120 * 1 * 0.5 = 60 degrees, and for the backwards case -45 *
  // 2 = -90.
  const float turned = c.rate * static_cast<float>(c.seconds) * c.timeScale;
  // Multiplying on the right turns about the object's own axis. The tipped over case tells this
  // from a turn about the world's axis, which would need the opposite order.
  const Quat expected = start * Rotation::angleAxis(turned, c.axis);
  EXPECT_LT(Rotation::angle(o.transform().rotation(), expected), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Turning,
                         ::testing::Values(TurnCase{"upright", {0, 0, 0}, {0, 1, 0}, 90, 1, 1},
                                           TurnCase{"tippedOver", {90, 0, 0}, {0, 1, 0}, 90, 1, 1},
                                           TurnCase{"backwards", {0, 30, 0}, {1, 0, 0}, -45, 2, 1},
                                           TurnCase{
                                               "slowMotion", {0, 0, 0}, {0, 0, 1}, 120, 1, 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Rotator, StandsStillWhileSwitchedOff) {
  TestApp t(TestApp::headlessOptions(0.02));
  t.loadScene("S", [](Scene&) {});
  GameObject& o = t.engine().createObject("coin");
  auto& rotator = o.addComponent<Rotator>();
  t.stepSeconds(0.5);
  const Quat before = o.transform().rotation();
  // No rate is set here. The default gives about 45 degrees in half a second, as the last check
  // confirms.
  EXPECT_GT(Rotation::angle(before, Rotation::identity()), 40);
  rotator.setEnabled(false);
  t.stepSeconds(1);
  // Exact equality is intended: a disabled rotator must not write the rotation at all.
  EXPECT_EQ(o.transform().rotation(), before);
  rotator.setEnabled(true);
  t.stepSeconds(0.5);
  // Turning goes on from where it stopped, and the second spent switched off is not made up for.
  EXPECT_NEAR(Rotation::angle(o.transform().rotation(), before), 45, 0.1f);
}

}  // namespace
}  // namespace vigil::test
