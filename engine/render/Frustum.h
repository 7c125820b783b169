#pragma once

#include <array>

#include "math/Types.h"

namespace vigil {

// The six planes of a view-projection's clip volume, for throwing away what a pass cannot see.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  // Whether any part of the sphere may lie inside.
  bool intersectsSphere(Vec3 center, float radius) const;

 private:
  std::array<Vec4, 6> planes_;  // xyz inward normal, w offset; unnormalised is fine for signs
};

}  // namespace vigil
