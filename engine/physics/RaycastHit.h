#pragma once

#include "math/Types.h"

namespace vigil {

class Collider;

// The nearest hit of a ray or a sweep. For a sweep, point and normal are where the swept shape
// first touches, and distance is how far it travelled.
struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
};

}  // namespace vigil
