#pragma once

#include "math/Types.h"

namespace vigil {

class Collider;

// One point where two colliders touch, seen from one of them: the normal points from the other
// collider toward this one, and separation is negative while they overlap.
struct ContactPoint {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

}  // namespace vigil
