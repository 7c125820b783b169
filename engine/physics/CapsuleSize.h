#pragma once

#include <algorithm>
#include <cmath>

#include "math/Types.h"

namespace vigil {

// A capsule's radius and the half height of its straight part once its object's scale is
// applied: the radius follows the larger of the two scales across the axis, the height the
// scale along it, and the straight part never goes below zero.
struct CapsuleSize {
  float radius;
  float halfHeight;

  static CapsuleSize scaled(float radius, float height, Vec3 scale, int axis, float minRadius) {
    const Vec3 s = glm::abs(scale);
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::max(std::abs(radius) * across, minRadius);
    return {r, std::max(std::abs(height) * s[axis] - 2 * r, 0.0f) / 2};
  }
};

}  // namespace vigil
