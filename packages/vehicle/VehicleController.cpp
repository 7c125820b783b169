/*
 * Runs a Bullet raycast vehicle on the object's Rigidbody. In a fixed step, rigFor() finds, builds
 * or reattaches the rig, drive() turns the stored input into steering, engine and brake values,
 * and stabilize() then lets a subclass correct the body. lateUpdate() copies the wheel poses to
 * the visuals. wheels_ keeps the layout the rig was built from; its indexes match Bullet's wheels
 * and wheelVisuals_, so the order must stay the same in the three.
 */
#include "vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "math/Mathf.h"
#include "physics/BulletConvert.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "vehicle/VehicleRig.h"

namespace vigil {
namespace {

constexpr float Gravity = 9.81f;
// The most a wheel's spring may push, in chassis weights: enough for hard landings.
constexpr float MaxSuspensionLoads = 4;

}  // namespace

// Defined here, where VehicleRig is a complete type; the header just forward-declares it.
VehicleController::VehicleController() = default;
VehicleController::VehicleController(const VehicleController&) = default;
VehicleController::~VehicleController() = default;

void VehicleController::reflect(ClassBuilder& c) {
  c.field("wheelBase", &VehicleController::wheelBase_)
      .field("axleHeight", &VehicleController::axleHeight_)
      .field("axleOffset", &VehicleController::axleOffset_)
      .field("wheelRadius", &VehicleController::wheelRadius_)
      .field("suspensionRestLength", &VehicleController::suspensionRestLength_)
      .field("suspensionStiffness", &VehicleController::suspensionStiffness_)
      .field("suspensionDamping", &VehicleController::suspensionDamping_)
      .field("suspensionCompression", &VehicleController::suspensionCompression_)
      .field("frictionSlip", &VehicleController::frictionSlip_)
      .field("rollInfluence", &VehicleController::rollInfluence_)
      .field("motorForce", &VehicleController::motorForce_)
      .field("brakeForce", &VehicleController::brakeForce_)
      .field("coastBrake", &VehicleController::coastBrake_)
      .field("maxSpeed", &VehicleController::maxSpeed_)
      .field("maxSteerAngle", &VehicleController::maxSteerAngle_)
      .field("highSpeedSteerAngle", &VehicleController::highSpeedSteerAngle_)
      .field("highSpeed", &VehicleController::highSpeed_)
      .field("steerRate", &VehicleController::steerRate_)
      .field("wheelVisuals", &VehicleController::wheelVisuals_);
}

float VehicleController::forwardSpeed() const {
  const Rigidbody* body = gameObject().getComponent<Rigidbody>();
  // The projection leaves out sideways sliding and falling.
  return body ? glm::dot(body->velocity(), transform().forward()) : 0;
}

float VehicleController::steerLimitAt(float speed) const {
  // A highSpeed of zero would divide by zero, so it counts as full speed. With the defaults, 15
  // m/s gives a share of 0.5 and a limit of 21.5 degrees.
  const float share = highSpeed_ > 0 ? Mathf::clamp01(std::abs(speed) / highSpeed_) : 1;
  return Mathf::lerp(maxSteerAngle_, highSpeedSteerAngle_, share);
}

size_t VehicleController::wheelCount() const {
  // Before a rig exists the count comes from the layout it would be built from.
  return rig_ ? static_cast<size_t>(rig_->vehicle().getNumWheels()) : layout().size();
}

bool VehicleController::wheelOnGround(size_t wheel) const {
  if (!rig_ || wheel >= wheelCount()) return false;
  return rig_->vehicle().getWheelInfo(static_cast<int>(wheel)).m_raycastInfo.m_isInContact;
}

void VehicleController::stabilize(Rigidbody&, float) {}

VehicleRig* VehicleController::rigFor(Rigidbody* body) {
  btRigidBody* native = body ? body->nativeBody() : nullptr;
  PhysicsWorld* world = PhysicsWorld::current();
  if (!native || !world || body->isKinematic()) {
    // The rig is detached but kept, so the same body can take it up again later.
    if (rig_) rig_->detach();
    return nullptr;
  }
  // Suspension, friction and wheel settings are read while building, so later changes to them wait
  // for a new rig.
  if (!rig_ || !rig_->drives(*native)) {
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = suspensionStiffness_;
    tuning.m_suspensionCompression = suspensionCompression_;
    tuning.m_suspensionDamping = suspensionDamping_;
    // Bullet wants centimetres here: 0.3 m becomes 30.
    tuning.m_maxSuspensionTravelCm = suspensionRestLength_ * 100;
    tuning.m_frictionSlip = frictionSlip_;
    // A limit per wheel: a 1000 kg body allows 39240 N.
    tuning.m_maxSuspensionForce = body->mass() * Gravity * MaxSuspensionLoads;
    auto rig = std::make_unique<VehicleRig>(*world, *body, *native, tuning);
    wheels_ = layout();
    for (const Wheel& w : wheels_) {
      // The two vectors are the suspension's direction, straight down, and the wheel's axle.
      btWheelInfo& info =
          rig->vehicle().addWheel(toBt(w.connection), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                  suspensionRestLength_, wheelRadius_, tuning, w.steered);
      info.m_rollInfluence = rollInfluence_;
    }
    rig_.reset(std::move(rig));
    // The new rig's wheels start out straight, so the eased angle must too.
    steerAngle_ = 0;
  }
  if (!rig_->attached()) {
    rig_->attach();
    // Puts the springs back at rest length, so compression from before the detachment does not
    // kick the body.
    rig_->vehicle().resetSuspension();
  }
  return rig_.get();
}

void VehicleController::fixedUpdate() {
  Rigidbody* body = gameObject().getComponent<Rigidbody>();
  VehicleRig* rig = rigFor(body);
  // A rig implies a body, so *body can be used below.
  if (!rig) return;
  const float dt = Time::deltaTime();
  drive(*rig, dt);
  stabilize(*body, dt);
}

void VehicleController::drive(VehicleRig& rig, float dt) {
  btRaycastVehicle& vehicle = rig.vehicle();
  const float speed = forwardSpeed();
  const float steer = Mathf::clamp(input_.steer, -1.0f, 1.0f);
  // The angle approaches its target gradually: at 180 degrees per second, a 0.02 s step turns it
  // by at most 3.6.
  steerAngle_ = Mathf::moveTowards(steerAngle_, steer * steerLimitAt(speed), steerRate_ * dt);

  const float brake = Mathf::clamp01(input_.brake);
  float throttle = brake > 0 ? 0 : Mathf::clamp(input_.throttle, -1.0f, 1.0f);
  // The product is positive when the engine pushes the way the vehicle already moves, so at top
  // speed opposite throttle still slows it.
  if (std::abs(speed) >= maxSpeed_ && throttle * speed > 0) throttle = 0;

  const auto driven =
      std::count_if(wheels_.begin(), wheels_.end(), [](const Wheel& w) { return w.driven; });
  const float engine = driven > 0 ? throttle * motorForce_ / static_cast<float>(driven) : 0;
  // Bullet brakes by an impulse per step and wheel; it ignores it on a wheel the engine drives.
  const float braking = brake * brakeForce_ + (throttle == 0 ? coastBrake_ : 0);
  // Converts newtons to an impulse per wheel. Full brake also zeroes the throttle and so adds
  // coastBrake: (9000 + 400) * 0.02 / 4 = 47 for a car with the defaults and a 0.02 s step.
  const float brakeImpulse = braking * dt / static_cast<float>(wheels_.size());
  for (size_t i = 0; i < wheels_.size(); ++i) {
    const int index = static_cast<int>(i);
    vehicle.setSteeringValue(wheels_[i].steered ? steerAngle_ * Mathf::Deg2Rad : 0, index);
    vehicle.applyEngineForce(wheels_[i].driven ? engine : 0, index);
    vehicle.setBrake(brakeImpulse, index);
  }
  // A sleeping body would not respond to the wheels, so input wakes it; without input it may fall
  // asleep.
  if (throttle != 0 || brake > 0 || steer != 0) vehicle.getRigidBody()->activate(true);
}

void VehicleController::lateUpdate() {
  if (!rig_ || !rig_->attached()) return;
  btRaycastVehicle& vehicle = rig_->vehicle();
  // Visuals beyond the wheel count are ignored, and wheels without a visual are skipped.
  const size_t count = std::min(wheelVisuals_.size(), static_cast<size_t>(vehicle.getNumWheels()));
  for (size_t i = 0; i < count; ++i) {
    GameObject* visual = wheelVisuals_[i].get();
    if (!visual) continue;
    // false asks for the body's simulated transform rather than the interpolated one.
    vehicle.updateWheelTransform(static_cast<int>(i), false);
    const Pose pose = toPose(vehicle.getWheelTransformWS(static_cast<int>(i)));
    visual->transform().setPositionAndRotation(pose.position, pose.rotation);
  }
}

void VehicleController::onDisable() {
  // The rig survives, and rigFor() reattaches it on the next fixed step if the native body is
  // still the same.
  if (rig_) rig_->detach();
}

}  // namespace vigil
