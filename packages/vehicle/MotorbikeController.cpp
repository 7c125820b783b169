#include "vehicle/MotorbikeController.h"

#include <cmath>

#include "core/GameObject.h"
#include "math/Mathf.h"
#include "physics/Rigidbody.h"

namespace vigil {

MotorbikeController::MotorbikeController() {
  // A light machine on a short wheelbase: more pull would lift the front wheel.
  wheelBase_ = 1.4f;
  wheelRadius_ = 0.35f;
  motorForce_ = 1200;
  brakeForce_ = 2200;
  coastBrake_ = 100;
  maxSpeed_ = 40;
}

void MotorbikeController::reflect(ClassBuilder& c) {
  VehicleController::reflect(c);
  c.field("leanIntoTurns", &MotorbikeController::leanIntoTurns_)
      .field("uprightResponse", &MotorbikeController::uprightResponse_);
}

std::vector<VehicleController::Wheel> MotorbikeController::layout() const {
  return {{{0, axleHeight_, axleOffset_ + wheelBase_ / 2}, true, false},
          {{0, axleHeight_, axleOffset_ - wheelBase_ / 2}, false, true}};
}

float MotorbikeController::leanAngle() const {
  // Leaning right takes the right side down.
  return -std::asin(Mathf::clamp(transform().right().y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

void MotorbikeController::stabilize(Rigidbody& body, float) {
  const Vec3 forward = transform().forward();
  const float speedShare =
      highSpeed_ > 0 ? Mathf::clamp01(std::abs(forwardSpeed()) / highSpeed_) : 1;
  const float target = Mathf::clamp(input().steer, -1.0f, 1.0f) * leanIntoTurns_ * speedShare;
  // The wheels push along the bike's own up axis, which tips a leaning bike further over; so
  // rather than fight that with a torque, the lean rate is set outright every step: the bike
  // leans toward the target at `uprightResponse` times the difference per second. Turning
  // about +forward lifts the right side, leaning the bike left.
  const Vec3 spin = body.angularVelocity();
  const float leanRate = uprightResponse_ * (target - leanAngle());
  body.setAngularVelocity(spin - forward * (glm::dot(spin, forward) + leanRate));
}

}  // namespace vigil
