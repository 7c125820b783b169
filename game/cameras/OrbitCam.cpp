/*
 * Feeds pointer drags into an OrbitMotion as spin and lets it place this object round the target.
 * start() must run before the first lateUpdate(), because it hands the scene pose's angles to the
 * orbit; without a target nothing moves and the spin is kept.
 */
#include "cameras/OrbitCam.h"

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "input/Input.h"
#include "joystick/Joystick.h"
#include "physics/Rigidbody.h"

namespace vigil::game {
namespace {

// Share of the look axes' value that one step's drag adds to the spin, per unit of speed.
constexpr float dragGain = 0.02f;

}  // namespace

void OrbitCam::reflect(ClassBuilder& c) {
  c.field("target", &OrbitCam::target)
      .field("distance", &OrbitCam::distance)
      .field("xSpeed", &OrbitCam::xSpeed)
      .field("ySpeed", &OrbitCam::ySpeed)
      .field("yMinLimit", &OrbitCam::yMinLimit)
      .field("yMaxLimit", &OrbitCam::yMaxLimit)
      .field("distanceMin", &OrbitCam::distanceMin)
      .field("distanceMax", &OrbitCam::distanceMax)
      .field("smoothTime", &OrbitCam::smoothTime);
}

void OrbitCam::start() {
  const Vec3 angles = transform().eulerAngles();
  orbit.rotationYAxis = angles.y;
  orbit.rotationXAxis = angles.x;
  // A body on this object would otherwise be turned by physics against the rotation the orbit
  // sets.
  if (auto* body = gameObject().getComponent<Rigidbody>()) body->setFreezeRotation(true);
}

void OrbitCam::lateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  if (Input::pointer().held) {
    // The spin is in degrees per step: at the default speed of 120, an axis value of 0.5 adds 120
    // × 0.5 × 0.02 = 1.2.
    orbit.velocityX += xSpeed * Joystick::getAxis("Mouse X") * dragGain;
    orbit.velocityY += ySpeed * Joystick::getAxis("Mouse Y") * dragGain;
  }
  orbit.step(transform(), t->transform().position(), distance, yMinLimit, yMaxLimit, smoothTime,
             Time::deltaTime());
}

}  // namespace vigil::game
