/*
 * Advances an orbit's angles by its velocities and places a transform from them, keeping its state
 * in the struct so that each camera has its own orbit.
 */
#include "cameras/OrbitMotion.h"

#include "core/Transform.h"
#include "math/Mathf.h"
#include "math/Rotation.h"

namespace vigil::game {

void OrbitMotion::step(Transform& self, Vec3 target, float distance, float yMin, float yMax,
                       float smoothTime, float dt) {
  rotationYAxis += velocityX;
  rotationXAxis -= velocityY;
  rotationXAxis = clampAngle(rotationXAxis, yMin, yMax);
  const Quat rotation = Rotation::fromEuler({rotationXAxis, rotationYAxis, 0});
  // With both angles 0 and a distance of 5, the position is the target plus (0, 0, -5).
  self.setPositionAndRotation(target + rotation * Vec3(0, 0, -distance), rotation);
  velocityX = Mathf::lerp(velocityX, 0.0f, dt * smoothTime);
  velocityY = Mathf::lerp(velocityY, 0.0f, dt * smoothTime);
}

float OrbitMotion::clampAngle(float angle, float min, float max) {
  // Takes off one turn at most: 370 becomes 10, but 800 becomes 440 and ends at max.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return Mathf::clamp(angle, min, max);
}

}  // namespace vigil::game
