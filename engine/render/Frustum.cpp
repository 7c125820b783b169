/*
 * Takes the clip planes out of a matrix and tests spheres against them to cull shapes.
 */
#include "render/Frustum.h"

#include <glm/geometric.hpp>

namespace vigil {

Frustum::Frustum(const Mat4& m) {
  // Each plane is the clip-space row 3 plus or minus row 0, 1 or 2.
  const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (Vec4& p : planes_) {
    const float length = glm::length(Vec3(p));
    // Unit normals make the plane value a true distance, which can be compared with a radius.
    if (length > 0) p /= length;
  }
}

bool Frustum::intersectsSphere(Vec3 center, float radius) const {
  for (const Vec4& p : planes_) {
    // At distance -2 a radius of 3 still reaches inside, while a radius of 1 does not.
    if (glm::dot(Vec3(p), center) + p.w < -radius) return false;
  }
  return true;
}

}  // namespace vigil
