#pragma once

#include "math/Types.h"

namespace vigil {
class Transform;
}

namespace vigil::game {

// The orbit both orbiting cameras share: yaw and pitch pushed by velocities (degrees per step)
// that die away, the pitch held within limits, the yaw never wrapped.
struct OrbitMotion {
  float rotationYAxis = 0;
  float rotationXAxis = 0;
  float velocityX = 0;
  float velocityY = 0;

  // Turns by the velocities, holds the pitch within [yMin, yMax], puts `self` `distance` behind
  // `target` along its viewing direction, looking at it, and lets the velocities decay by
  // dt × smoothTime.
  void step(Transform& self, Vec3 target, float distance, float yMin, float yMax, float smoothTime,
            float dt);

  // Brings an angle below -360 up by one turn and one above 360 down by one, then clamps it.
  static float clampAngle(float angle, float min, float max);
};

}  // namespace vigil::game
