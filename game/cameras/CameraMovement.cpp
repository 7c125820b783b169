/*
 * Orbits a target from look input: update() adds the input to target angles, eases the current
 * angles toward them, and derives the position from the resulting rotation. Without a target the
 * camera stays as it is.
 */
#include "cameras/CameraMovement.h"

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "joystick/Joystick.h"
#include "math/Mathf.h"

namespace vigil::game {

void CameraMovement::reflect(ClassBuilder& c) {
  c.field("_mouseSensitivity", &CameraMovement::_mouseSensitivity)
      .field("_target", &CameraMovement::_target)
      .field("_distanceFromTarget", &CameraMovement::_distanceFromTarget)
      .field("_smoothTime", &CameraMovement::_smoothTime)
      .field("_rotationXMinMax", &CameraMovement::_rotationXMinMax);
}

void CameraMovement::start() {
  // Read before detaching, because afterwards there is no parent to ask. Without one the frame
  // heading stays 0.
  if (const Transform* parent = transform().parent()) _frameYaw = parent->eulerAngles().y;
  transform().setParent(nullptr, true);
}

void CameraMovement::update() {
  GameObject* target = _target.get();
  if (!target) return;
  const float mx = Joystick::getAxis("Mouse X");
  const float my = Joystick::getAxis("Mouse Y");
  _rotationY += mx * _mouseSensitivity;
  // The target angle itself is clamped, so pushing on at the limit stores nothing to undo later:
  // 38 plus 3 becomes 40. Yaw is left unwrapped, so easing never swings back across 360.
  _rotationX =
      Mathf::clamp(_rotationX - my * _mouseSensitivity, _rotationXMinMax.x, _rotationXMinMax.y);
  _currentRotation = Mathf::smoothDamp(_currentRotation, Vec3(_rotationX, _rotationY, 0),
                                       _smoothVelocity, _smoothTime, Time::deltaTime());
  transform().setLocalEulerAngles(_currentRotation + Vec3(0, _frameYaw, 0));
  // Must follow the rotation, since forward() depends on it.
  transform().setPosition(target->transform().position() -
                          transform().forward() * _distanceFromTarget);
}

}  // namespace vigil::game
