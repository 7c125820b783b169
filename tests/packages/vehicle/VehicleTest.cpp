/*
 * Runs cars and motorbikes through the physics of a headless application and judges them by
 * position, heading, speed and lean. The fixture lays a large flat ground and builds each vehicle
 * slightly above it, so most tests first step for a second to let it settle. Input is given as
 * throttle, brake and steer and stays in force until it is set again. The last tests add
 * VehicleDriverInput, which turns keys and on-screen pedals into that same input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "InputDriver.h"
#include "TestApp.h"
#include "math/Mathf.h"
#include "math/Rotation.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "vehicle/MotorbikeController.h"
#include "vehicle/VehicleDriverInput.h"

namespace vigil::test {
namespace {

class Vehicles : public ::testing::Test {
 protected:
  Vehicles() : t(TestApp::headlessOptions(0.02)) {}
  void SetUp() override {
    t.loadScene("plane", [](Scene&) {});
    GameObject& ground = t.engine().createObject("ground");
    ground.transform().setPosition({0, -0.5f, 0});
    // The box is 1 high and centred at -0.5, so its top is at y = 0. It reaches 500 to each side,
    // farther than a vehicle gets in these tests.
    ground.addComponent<BoxCollider>().setSize({1000, 1, 1000});
  }

  // The collider and the body, with its mass, are in place before the controller is added, so the
  // controller finds a complete vehicle. Sizes are width, height and length, with the length along
  // z because forward is +z.
  template <class Controller>
  Controller& vehicle(Vec3 size, float mass, Quat rotation = Rotation::identity()) {
    GameObject& o = t.engine().createObject("vehicle");
    o.transform().setPositionAndRotation({0, 1, 0}, rotation);
    o.addComponent<BoxCollider>().setSize(size);
    o.addComponent<Rigidbody>().setMass(mass);
    return o.addComponent<Controller>();
  }
  CarController& car() { return vehicle<CarController>({1.8f, 0.6f, 4}, 1200); }
  MotorbikeController& bike(Quat rotation = Rotation::identity()) {
    return vehicle<MotorbikeController>({0.4f, 0.6f, 1.8f}, 250, rotation);
  }
  // Degrees from +z toward +x: a forward of (0, 0, 1) gives 0 and equal x and z parts give 45, so
  // a right turn raises the heading.
  static float heading(const Component& c) {
    const Vec3 f = c.transform().forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
  }

  TestApp t;
};

TEST_F(Vehicles, ACarDrivesForwardOnAFlatPlaneAndTurns) {
  CarController& car = this->car();
  t.stepSeconds(1);
  for (size_t i = 0; i < car.wheelCount(); ++i) EXPECT_TRUE(car.wheelOnGround(i)) << i;
  EXPECT_NEAR(car.transform().position().z, 0, 0.01f) << "it stands still without throttle";

  car.setInput({1, 0, 0});
  t.stepSeconds(3);
  const Vec3 straight = car.transform().position();
  EXPECT_GT(straight.z, 10);
  EXPECT_NEAR(straight.x, 0, 0.1f);
  // With no steering the car has to hold its line, which also gives the turn below a clean
  // baseline.
  EXPECT_NEAR(heading(car), 0, 1);
  EXPECT_GT(car.forwardSpeed(), 8);

  car.setInput({1, 0, 1});
  t.stepSeconds(2);
  EXPECT_GT(heading(car), 30) << "turned right, toward +x";
  EXPECT_GT(car.transform().position().x, straight.x + 2);
  EXPECT_GT(car.transform().up().y, 0.95f) << "on its wheels";
}

TEST_F(Vehicles, SteeringReachesLessFarAtSpeed) {
  CarController& car = this->car();
  t.stepSeconds(1);
  // Standing still, the wheels may turn to their full limit; half a second is allowed because the
  // angle need not be reached at once.
  car.setInput({0, 0, 1});
  t.stepSeconds(0.5);
  EXPECT_NEAR(car.steerAngle(), car.steerLimitAt(0), 0.5f);
  EXPECT_NEAR(car.steerLimitAt(0), 35, 1e-4f);

  // The loop below also ends at 20 s of engine time, so a car that never reaches the speed fails
  // the checks instead of hanging the test.
  car.setInput({1, 0, 0});
  while (car.forwardSpeed() < 20 && t.engine().clock().time < 20) t.step();
  car.setInput({1, 0, 1});
  t.step(5);
  // The limit shrinks with speed, so at around 20 the angle must be below even the limit for 15.
  // Five steps are only 0.1 s, too short for the speed to change much.
  EXPECT_LT(car.steerAngle(), car.steerLimitAt(15));
  EXPECT_NEAR(car.steerAngle(), car.steerLimitAt(car.forwardSpeed()), 2);
}

TEST_F(Vehicles, BrakesBringACarToAStop) {
  CarController& car = this->car();
  t.stepSeconds(1);
  car.setInput({1, 0, 0});
  t.stepSeconds(3);
  const float cruising = car.forwardSpeed();
  // The throttle stays fully open beside the brake. The car must not only slow down but end at
  // rest, neither creeping forward nor rolling back.
  car.setInput({1, 1, 0});
  t.stepSeconds(1);
  EXPECT_LT(car.forwardSpeed(), cruising - 5) << "the brake wins over the throttle";
  t.stepSeconds(3);
  EXPECT_NEAR(car.forwardSpeed(), 0, 0.1f);
}

TEST_F(Vehicles, SwitchedOffItStopsAndComesBackAtRest) {
  CarController& car = this->car();
  t.stepSeconds(1);
  car.setInput({1, 0, 0});
  t.stepSeconds(2);
  car.gameObject().setActive(false);
  const Vec3 left = car.transform().position();
  t.stepSeconds(1);
  EXPECT_EQ(car.transform().position(), left);
  // The throttle is released while the car is off, so movement after it returns could only be
  // speed left over from before.
  car.setInput({0, 0, 0});
  car.gameObject().setActive(true);
  t.step();
  EXPECT_NEAR(car.forwardSpeed(), 0, 0.2f);
  t.stepSeconds(1);
  EXPECT_NEAR(glm::length(car.transform().position() - left), 0, 0.05f);
}

TEST_F(Vehicles, AKinematicBodyStandsWhereItIsAndDynamicAgainStartsFromRest) {
  CarController& car = this->car();
  auto& body = *car.gameObject().getComponent<Rigidbody>();
  t.stepSeconds(1);
  car.setInput({1, 0, 0});
  t.stepSeconds(2);
  // The input is not touched again in this test. The open throttle must do nothing while the body
  // is kinematic, then drive the car off once it is dynamic.
  body.setKinematic(true);
  const Vec3 held = car.transform().position();
  t.stepSeconds(1);
  EXPECT_EQ(car.transform().position(), held) << "held though the throttle is open";
  body.setKinematic(false);
  t.step();
  // One step after the change the car may have only what a single step of throttle gives it, not
  // the speed it had before being held.
  EXPECT_LT(car.forwardSpeed(), 0.5f);
  t.stepSeconds(2);
  EXPECT_GT(car.transform().position().z, held.z + 3) << "and drives off again";
}

TEST_F(Vehicles, AMotorbikeKeepsItselfUprightAndLeansIntoTurns) {
  MotorbikeController& bike = this->bike(Rotation::fromEuler({0, 0, 20}));
  // Lean is positive to the right, so a roll of +20 about z reads as -20. It is read before any
  // step and so reflects the pose the bike was built with.
  EXPECT_NEAR(bike.leanAngle(), -20, 0.5f);
  t.stepSeconds(2);
  EXPECT_NEAR(bike.leanAngle(), 0, 2) << "back up from a 20 degree lean";

  bike.setInput({1, 0, 0});
  // Checks every one of the 200 steps, 4 s in all, because a wobble that dies down again would
  // escape a check at the end.
  for (int i = 0; i < 200; ++i) {
    t.step();
    ASSERT_LT(std::abs(bike.leanAngle()), 5) << "step " << i;
  }
  EXPECT_GT(bike.transform().position().z, 10);
  EXPECT_GT(bike.transform().up().y, 0.95f) << "both wheels down";

  bike.setInput({1, 0, 0.6f});
  t.stepSeconds(1);
  // The lean has to go into the turn: steering right must give a positive angle, not tip the bike
  // outward.
  EXPECT_GT(bike.leanAngle(), 3) << "leaning right into a right turn";
  EXPECT_GT(heading(bike), 10);
}

// S and Down expect a negative throttle, not the brake; only Space brakes.
struct KeyCase {
  const char* name;
  KeyCode key;
  VehicleInput expected;
};

class DriverKeys : public Vehicles, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DriverKeys, KeysBecomeTheVehiclesInput) {
  CarController& car = this->car();
  car.gameObject().addComponent<VehicleDriverInput>();
  InputDriver input(t);
  input.push(InputEvent::keyDown(GetParam().key));
  t.step();
  const VehicleInput& got = car.input();
  // Exact values after a single step show that a key takes full effect in its first frame, with no
  // ramp.
  EXPECT_EQ(got.throttle, GetParam().expected.throttle);
  EXPECT_EQ(got.brake, GetParam().expected.brake);
  EXPECT_EQ(got.steer, GetParam().expected.steer);
  input.push(InputEvent::keyUp(GetParam().key));
  t.step();
  // Releasing the key must clear the input in the next frame as well, or the vehicle would keep
  // driving by itself.
  EXPECT_EQ(car.input().throttle, 0);
  EXPECT_EQ(car.input().brake, 0);
  EXPECT_EQ(car.input().steer, 0);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, DriverKeys,
                         ::testing::Values(KeyCase{"W", KeyCode::W, {1, 0, 0}},
                                           KeyCase{"Up", KeyCode::UpArrow, {1, 0, 0}},
                                           KeyCase{"S", KeyCode::S, {-1, 0, 0}},
                                           KeyCase{"Down", KeyCode::DownArrow, {-1, 0, 0}},
                                           KeyCase{"A", KeyCode::A, {0, 0, -1}},
                                           KeyCase{"Left", KeyCode::LeftArrow, {0, 0, -1}},
                                           KeyCase{"D", KeyCode::D, {0, 0, 1}},
                                           KeyCase{"Right", KeyCode::RightArrow, {0, 0, 1}},
                                           KeyCase{"Space", KeyCode::Space, {0, 1, 0}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Vehicles, OnScreenPedalsDriveThroughTheirBindings) {
  CarController& car = this->car();
  auto& pedals = car.gameObject().addComponent<VehicleDriverInput>();
  ASSERT_TRUE(pedals.callMethod("Accelerate", true));
  t.step();
  EXPECT_EQ(car.input().throttle, 1);
  // The brake goes down before the accelerator comes up, as with two fingers. Both changes fall
  // between two steps, and the next frame must show the final state of each pedal.
  ASSERT_TRUE(pedals.callMethod("Brake", true));
  ASSERT_TRUE(pedals.callMethod("Accelerate", false));
  t.step();
  EXPECT_EQ(car.input().throttle, 0);
  EXPECT_EQ(car.input().brake, 1);
}

}  // namespace
}  // namespace vigil::test
