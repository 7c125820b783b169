/*
 * Tests the vehicle camera rig on a bare scene with bodies that keep the velocity they are given.
 * A test builds a vehicle and rig with rig(), steps once so the rig takes up its target, then sets
 * a velocity, pushes stick input or hands the rig a collision, and reads the pose, the field of
 * view and the jolt state after more steps. A frame is 0.02 s, so 50 steps are one second. The
 * last test goes through real physics contacts instead of made-up collisions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CameraFixture.h"
#include "cameras/MyCamera.h"
#include "cameras/VehicleCollisionReporter.h"
#include "math/Rotation.h"
#include "physics/Collision.h"
#include "render/Camera.h"

namespace vigil::test {
namespace {

using game::MyCamera;
using Mode = MyCamera::CameraMode;

class VehicleCamera : public CameraTest {
 protected:
  // A vehicle turned `heading` degrees with the rig inside it: rig, pivot, camera. Each new
  // vehicle stands well clear of the ones before.
  MyCamera& rig(float heading = 0, bool withBody = true) {
    // Vehicles stand at x = 0, 60, 120 and so on, so that several rigs in one test do not touch
    // each other.
    vehicle = &object("Vehicle", {60.0f * static_cast<float>(rigs++), 1, 0});
    vehicle->transform().setRotation(Rotation::fromEuler({0, heading, 0}));
    if (withBody) body = &floatingBody(*vehicle);
    GameObject& r = object("Rig", {0, 0, 0}, vehicle);
    // With the vehicle at height 1 and unturned, this puts the rig at (0, 3, -8) from the
    // vehicle's ground point, which the test without a usable target relies on.
    r.transform().setLocalPosition({0, 2, -8});
    pivot = &object("Pivot", {0, 0, 0}, &r);
    view = &object("View", {0, 0, 0}, pivot).addComponent<Camera>();
    auto& cam = r.addComponent<MyCamera>();
    cam.playerCar = vehicle;
    cam.pivot = pivot;
    return cam;
  }
  Vec3 rigPosition(const MyCamera& cam) const { return cam.transform().position(); }
  // Where the rig is from the vehicle it follows.
  Vec3 offset(const MyCamera& cam) const {
    return rigPosition(cam) - cam.playerCar->transform().position();
  }

  // These four point at what the latest rig() call built; an earlier rig is reached only through
  // its returned MyCamera. A call without a body leaves the previous body pointer in place.
  GameObject* vehicle = nullptr;
  Rigidbody* body = nullptr;
  GameObject* pivot = nullptr;
  Camera* view = nullptr;
  int rigs = 0;
};

struct SpeedCase {
  float heading;
  Vec3 velocity;  // in the world
  float fieldOfView;
};

class FieldOfView : public VehicleCamera, public ::testing::WithParamInterface<SpeedCase> {};

// The expected angle is 55 plus 20 times the forward speed over 150, with the speed's sign dropped
// and the sum held at 75: 75 m/s gives 65. With a heading of 90 the vehicle's forward is the
// world's x, so (0, 0, 150) has no forward part and stays at 55.
TEST_P(FieldOfView, OpensWithTheForwardSpeedWhicheverWayTheVehiclePoints) {
  const SpeedCase c = GetParam();
  MyCamera& cam = rig(c.heading);
  t.step();
  body->setVelocity(c.velocity);
  // Both values ease toward their goal, so the test waits four seconds before comparing closely.
  t.stepSeconds(4);
  EXPECT_NEAR(cam.targetFieldOfView, c.fieldOfView, 0.01f);
  EXPECT_NEAR(view->fieldOfView, c.fieldOfView, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, FieldOfView,
    ::testing::Values(SpeedCase{0, {0, 0, 0}, 55},       // at rest: the minimum and the wobble
                      SpeedCase{0, {0, 0, 75}, 65},      // half way
                      SpeedCase{0, {0, 0, 150}, 75},     // the maximum
                      SpeedCase{0, {0, 0, 220}, 75},     // and no further
                      SpeedCase{0, {0, 0, -150}, 75},    // reversing counts as speed
                      SpeedCase{90, {150, 0, 0}, 75},    // driving along the world's x axis
                      SpeedCase{90, {0, 0, 150}, 55}));  // sliding sideways is no speed

struct SlideCase {
  float sideways;  // m/s along the vehicle's right
  float offset;    // the camera's resting local x
};

class Slide : public VehicleCamera, public ::testing::WithParamInterface<SlideCase> {};

// The resting offset is -3 times the sideways speed over 50, held within 3 either way: 25 m/s
// gives -1.5, and 80 gives the same -3 as 50. The tilt angle is ten times the offset, so -15 for
// the first of these.
TEST_P(Slide, TheCameraMovesAwayFromTheSidewaysDrift) {
  const SlideCase c = GetParam();
  MyCamera& cam = rig();
  t.step();
  body->setVelocity({c.sideways, 0, 0});
  t.stepSeconds(4);
  EXPECT_NEAR(cam.TPSTiltAngle, c.offset * 10, 1e-3f);
  EXPECT_NEAR(view->transform().localPosition().x, c.offset, 1e-3f);
  EXPECT_NEAR(view->transform().localPosition().y, 0, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Drifts, Slide,
                         ::testing::Values(SlideCase{0, 0}, SlideCase{25, -1.5f}, SlideCase{50, -3},
                                           SlideCase{80, -3}, SlideCase{-50, 3}));

TEST_F(VehicleCamera, OrbitsBehindTheVehicleWithThePitchHeldAndTheYawUnwrapped) {
  MyCamera& cam = rig();
  t.step();
  // Untouched the rig sits level, the orbit distance behind, looking at the vehicle.
  EXPECT_NEAR(glm::distance(offset(cam), Vec3(0, 0, -7.5f)), 0, 1e-3f);
  EXPECT_NEAR(glm::dot(cam.transform().forward(), Vec3(0, 0, 1)), 1, 1e-5f);

  touch(true);
  stick(0, 1);  // the vertical axis pushes the pitch up
  t.step(10);
  // Ten steps of full stick run into the upper limit of 80; the 80 steps of opposite stick further
  // down run into the lower limit of 0.
  EXPECT_FLOAT_EQ(cam.orbit.rotationXAxis, 80);
  const Vec3 toVehicle = vehicle->transform().position() - rigPosition(cam);
  // Pitching moves the rig over a sphere of radius 7.5 around the vehicle, and it keeps facing the
  // centre.
  EXPECT_NEAR(glm::length(toVehicle), 7.5f, 1e-3f);
  EXPECT_NEAR(glm::dot(glm::normalize(toVehicle), cam.transform().forward()), 1, 1e-5f);
  stick(0, -1);
  t.step(80);
  EXPECT_FLOAT_EQ(cam.orbit.rotationXAxis, 0);

  stick(1, 0);
  t.step(3);
  EXPECT_GT(cam.orbit.rotationYAxis, 360) << "yaw is never wrapped";

  // Held with the stick centred, the spin only dies away: by dt × smoothTime each step.
  stick(0, 0);
  // One step with the centred stick goes by before the first sample, so the two samples differ by
  // the damping alone.
  t.step();
  const float before = cam.orbit.velocityX;
  t.step();
  EXPECT_NEAR(cam.orbit.velocityX, before * (1 - 0.02f * 2), std::abs(before) * 1e-5f);
  touch(false);
  t.step();
  // Two steps after the sample the spin is at 0.96 × 0.96 = 0.9216 of it: letting go of the touch
  // does not change the rate.
  EXPECT_NEAR(cam.orbit.velocityX, before * std::pow(1 - 0.02f * 2, 2.0f),
              std::abs(before) * 1e-5f);
}

TEST_F(VehicleCamera, FollowsTheHeadingOnlyWhenAskedTo) {
  MyCamera& still = rig(90);
  t.step();
  EXPECT_FLOAT_EQ(still.orbit.rotationYAxis, 0) << "yaw starts at 0 and stays there";

  MyCamera& follower = rig(90);
  follower.headingFollowRate = 4;
  t.step();
  EXPECT_NEAR(follower.orbit.rotationYAxis, 90, 1e-3f) << "starts behind the vehicle";
  // A heading of 90 faces +x, so behind the vehicle is 7.5 toward -x.
  EXPECT_NEAR(offset(follower).x, -7.5f, 1e-3f);
  follower.playerCar->transform().setRotation(Rotation::fromEuler({0, 180, 0}));
  t.stepSeconds(3);
  EXPECT_NEAR(follower.orbit.rotationYAxis, 180, 0.01f);
  EXPECT_NEAR(offset(follower).z, 7.5f, 0.01f) << "behind a vehicle heading for -z";
}

struct Impact {
  const char* what;
  Vec3 relativeVelocity;
  Vec3 normal;
  bool jolts;
};

// The speed times the squareness of the hit has to pass 5: 14.1 m/s at 45 degrees counts as 10 and
// jolts, 5.9 m/s counts as 4.2 and does not. A contact whose normal lies along the rig's up axis
// is left out even at 20 m/s, so landings do not shake the view.
TEST_F(VehicleCamera, ACollisionJoltsOnlyWhenHardAndSquareEnough) {
  const std::vector<Impact> impacts = {
      {"a head-on hit at 10 m/s", {0, 0, -10}, {0, 0, -1}, true},
      {"just hard enough", {0, 0, -5.01f}, {0, 0, -1}, true},
      {"too soft", {0, 0, -4.9f}, {0, 0, -1}, false},
      {"a landing along the rig's up axis", {0, -20, 0}, {0, 1, 0}, false},
      {"a graze along the surface", {20, 0, 0}, {0, 0, -1}, false},
      {"a hit at 45 degrees: 14 m/s times 0.707", {10, 0, -10}, {0, 0, -1}, true},
      {"a hit at 45 degrees: 6 m/s times 0.707", {4.2f, 0, -4.2f}, {0, 0, -1}, false},
  };
  GameObject& wall = object("Wall", {0, 0, 20});
  auto& wallCollider = wall.addComponent<BoxCollider>();
  for (const Impact& i : impacts) {
    MyCamera& cam = rig();
    // A second of rest lets the field of view settle, as the drop checked below is measured from
    // it.
    t.step(50);
    const float fovBefore = view->fieldOfView;
    cam.Collision(vigil::Collision(wallCollider, i.relativeVelocity, {{{0, 0, 0}, i.normal}}));
    if (!i.jolts) {
      EXPECT_EQ(cam.collisionPos, Vec3(0.0f)) << i.what;
      EXPECT_FLOAT_EQ(cam.index, 0) << i.what;
      continue;
    }
    const Vec3 v = i.relativeVelocity;
    // How square the hit is: 1 straight against the surface, 0 along it.
    const float b = std::abs(glm::dot(i.normal, glm::normalize(v)));
    // The head-on hit at 10 m/s throws the pivot goal to z = 1.67, against the relative velocity.
    EXPECT_NEAR(glm::distance(cam.collisionPos, -5.0f * v / 30.0f), 0, 1e-4f) << i.what;
    // A hit that passes the threshold of 5 already gives 250 here, so each jolting case starts the
    // wobble at the cap of 10.
    EXPECT_NEAR(cam.index, std::min(b * glm::length(v) * 50, 10.0f), 1e-4f) << i.what;
    // The view narrows by the impact speed, at most 15: the 10 m/s hit takes 55 down to 45.
    EXPECT_NEAR(cam.targetFieldOfView, fovBefore - std::min(glm::length(v), 15.0f), 1e-4f)
        << i.what;
    const Vec3 e = v / 30.0f * -10.0f;
    // The x and z parts change places, so a hit along z turns into pitch: 10 m/s gives 3.33
    // degrees about x.
    EXPECT_LT(Rotation::angle(cam.collisionRot, Rotation::fromEuler({e.z, e.y, e.x})), 1e-3f)
        << i.what;
    cam.gameObject().setActive(false);
  }
}

TEST_F(VehicleCamera, TheJoltMovesThePivotAndWobblesTheViewThenSettles) {
  MyCamera& cam = rig();
  GameObject& wall = object("Wall", {0, 0, 20});
  t.step(50);
  cam.Collision(
      vigil::Collision(wall.addComponent<BoxCollider>(), {0, 0, -12}, {{{}, {0, 0, -1}}}));
  t.step(3);
  EXPECT_GT(pivot->transform().localPosition().z, 0.3f) << "thrown toward the hit";
  EXPECT_GT(Rotation::angle(pivot->transform().localRotation(), Rotation::identity()), 0.5f);
  // Both start outside the range the angle can take, so the first step replaces them.
  float lowest = 100, highest = 0;
  for (int i = 0; i < 100; ++i) {
    t.step();
    lowest = std::min(lowest, cam.targetFieldOfView);
    highest = std::max(highest, cam.targetFieldOfView);
  }
  EXPECT_LT(lowest, 46) << "swings down toward the minimum less 5";
  EXPECT_GT(highest, 54);
  EXPECT_LE(cam.index, 0) << "the wobble has run down within 2 s";
  // The phase may stop a step's worth below zero, which the cosine hardly feels.
  EXPECT_NEAR(cam.targetFieldOfView, 55, 0.03f);
  t.stepSeconds(2);
  EXPECT_LT(glm::length(pivot->transform().localPosition()), 1e-3f);
}

TEST_F(VehicleCamera, CollisionsCountOnlyWhileRenderingInTheChaseMode) {
  GameObject& wall = object("Wall", {0, 0, 20});
  auto& collider = wall.addComponent<BoxCollider>();
  // Tells a hit from an ignored one by the wobble index, which works only while the index is still
  // 0; hence a fresh rig for each mode, and the accepted hit last.
  const auto hit = [&](MyCamera& cam) {
    cam.Collision(vigil::Collision(collider, {0, 0, -20}, {{{}, {0, 0, -1}}}));
    return cam.index > 0;
  };
  for (Mode m : {Mode::FPS, Mode::WHEEL, Mode::FIXED, Mode::CINEMATIC, Mode::TOP}) {
    MyCamera& cam = rig();
    t.step();
    cam.ChangeCamera(m);
    t.step();
    EXPECT_FALSE(hit(cam)) << static_cast<int>(m);
    cam.gameObject().setActive(false);
  }
  MyCamera& hidden = rig();
  t.step();
  hidden.ToggleCamera(false);
  EXPECT_FALSE(hit(hidden));
  // Shown again before it is disabled, so that each check has just one reason to ignore the hit.
  hidden.ToggleCamera(true);
  hidden.setEnabled(false);
  EXPECT_FALSE(hit(hidden));
  hidden.setEnabled(true);
  hidden.Collision(vigil::Collision(collider, {0, 0, -20}, {}));
  EXPECT_FLOAT_EQ(hidden.index, 0) << "a report without contact points";
  // With everything switched back on the same hit counts, which shows that the refusals above came
  // from the switches.
  EXPECT_TRUE(hit(hidden));
}

// What is expected one step after the change, before the following step computes the values
// afresh.
struct ModeCase {
  Mode mode;
  float targetAfterTheChange;
  bool rigAtLocalZero;
};

TEST_F(VehicleCamera, AModeChangeResetsTheRigAtTheNextLateStep) {
  const std::vector<ModeCase> cases = {
      {Mode::FPS, 65, true},  // hoodCameraFOV, set to 65 here
      {Mode::FIXED, 60, true},
      {Mode::WHEEL, 55, false},  // keeps what the effects step worked out
      {Mode::TOP, 55, false},
  };
  for (const ModeCase& c : cases) {
    MyCamera& cam = rig();
    cam.hoodCameraFOV = 65;
    t.step();
    EXPECT_EQ(cam.transform().parent(), nullptr) << "the chase mode takes the rig out";
    // Pure sideways drift pushes the camera off centre, so the reset to zero can be seen, and adds
    // no forward speed, so the angle goes back to 55.
    body->setVelocity({20, 0, 0});
    t.step(30);
    ASSERT_GT(std::abs(view->transform().localPosition().x), 0.1f);
    cam.ChangeCamera(c.mode);
    t.step();
    const int m = static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(cam.targetFieldOfView, c.targetAfterTheChange) << m;
    EXPECT_EQ(cam.lastCameraMode, c.mode) << m;
    EXPECT_FLOAT_EQ(cam.TPSTiltAngle, 0) << m;
    EXPECT_EQ(view->transform().localPosition(), Vec3(0.0f)) << m;
    EXPECT_EQ(cam.transform().localPosition() == Vec3(0.0f), c.rigAtLocalZero) << m;
    t.step();
    EXPECT_NEAR(cam.targetFieldOfView, 55, 1e-3f) << m << ": recomputed by the next effects step";
    EXPECT_GT(glm::length(cam.transform().localPosition()), 7) << m << ": posed again";
    cam.gameObject().setActive(false);
  }
}

TEST_F(VehicleCamera, WithoutAUsableTargetTheRigStaysWhereItIs) {
  int spawned = 0;
  // The event is static and the handler refers to a local counter, so it has to be unsubscribed
  // before the test ends.
  const int id = MyCamera::OnVyrCameraSpawned.subscribe([&](GameObject&) { ++spawned; });
  MyCamera& bodiless = rig(0, false);
  EXPECT_EQ(spawned, 1);
  t.step(5);
  // Every frame repeats acquisition and its reset (which takes the rig out) but never poses.
  EXPECT_EQ(bodiless.gameObject().parent(), nullptr);
  EXPECT_FALSE(bodiless.playerRigid);
  // The rig's first world position: leaving the vehicle must not move it.
  EXPECT_EQ(rigPosition(bodiless), Vec3(0, 3, -8));
  bodiless.gameObject().setActive(false);

  MyCamera& cam = rig();
  EXPECT_EQ(spawned, 2);
  MyCamera::OnVyrCameraSpawned.unsubscribe(id);
  t.step();
  body->setVelocity({0, 0, 10});
  t.step(10);
  const Vec3 posed = rigPosition(cam);
  // A switched-off vehicle: the pose holds, the field of view still eases.
  vehicle->setActive(false);
  cam.targetFieldOfView = 90;
  t.step(10);
  EXPECT_EQ(rigPosition(cam), posed);
  EXPECT_GT(view->fieldOfView, 70);

  vehicle->setActive(true);
  cam.RemoveTarget();
  EXPECT_FALSE(cam.playerCar);
  // A rig that still had its target would move along by 5.
  vehicle->transform().setPosition(vehicle->transform().position() + Vec3(5, 0, 0));
  t.step(5);
  EXPECT_EQ(rigPosition(cam), posed);
  cam.SetTarget(vehicle);
  // The body is found by SetTarget itself, before another step.
  EXPECT_TRUE(cam.playerRigid);
  t.step();
  EXPECT_NE(rigPosition(cam), posed);
  EXPECT_EQ(spawned, 2);
}

TEST_F(VehicleCamera, NotRenderingSwitchesTheCameraOffButKeepsPosing) {
  MyCamera& cam = rig();
  t.step();
  cam.ToggleCamera(false);
  t.step();
  EXPECT_FALSE(view->gameObject().activeSelf());
  body->setVelocity({0, 0, 10});
  t.step(10);
  // The rig still keeps its 7.5 behind the moving vehicle, so the view is right when the camera
  // comes back on.
  EXPECT_NEAR(rigPosition(cam).z, vehicle->transform().position().z - 7.5f, 1e-3f);
  cam.ToggleCamera(true);
  t.step();
  EXPECT_TRUE(view->gameObject().activeInHierarchy());
}

// The vehicle as the gameplay scene builds it, with a child "ActionBumper" the same box as its
// own: both boxes meet the wall, and the rig is jolted once for the impact.
TEST_F(VehicleCamera, TheVehicleReportsEachImpactToItsRigOnce) {
  MyCamera& cam = rig();
  vehicle->addComponent<game::VehicleCollisionReporter>().vehicleCamera = &cam;
  object("ActionBumper", vehicle->transform().position(), vehicle)
      .addComponent<BoxCollider>()
      .setSize({2, 1, 4});
  object("Wall", {0, 1, 12}).addComponent<BoxCollider>().setSize({10, 4, 1});
  t.step();
  // The largest jolt seen in any step. One impact at 12 m/s gives 5 × 0.4 = 2; a second report
  // from the child's box would add to it and break the bound below.
  float farthest = 0;
  const auto drive = [&](float speed, double seconds) {
    body->setVelocity({0, 0, speed});
    for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) {
      t.step();
      farthest = std::max(farthest, glm::length(cam.collisionPos));
    }
  };
  // The vehicle's front is at z = 2 and the wall's face at 11.5, so at 12 m/s they meet after
  // about 0.8 s, within the second driven.
  drive(12, 1);
  // The wall came at the vehicle from ahead at 12 m/s: the relative velocity over 30.
  EXPECT_NEAR(glm::distance(cam.collisionVector, Vec3(0, 0, -0.4f)), 0, 0.02f);
  EXPECT_GT(cam.index, 0);
  EXPECT_LE(farthest, 5 * glm::length(cam.collisionVector) + 1e-3f) << "one jolt, not one a box";

  // Backed off and driven in again: a new impact.
  drive(-5, 0.5);
  // Cleared by hand, so an index above 0 can only come from the second impact.
  cam.index = 0;
  drive(12, 1);
  EXPECT_GT(cam.index, 0);
}

}  // namespace
}  // namespace vigil::test
