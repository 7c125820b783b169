#pragma once

#include "math/Types.h"

namespace vigil {

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
  Vec3 origin;
  Vec3 direction;
  Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace vigil
