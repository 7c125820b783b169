#include "nav/NavGeometry.h"

#include <glm/common.hpp>

namespace vigil {

int NavGeometry::addVertex(Vec3 v) {
  if (vertices.empty()) {
    boundsMin = v;
    boundsMax = v;
  } else {
    boundsMin = glm::min(boundsMin, v);
    boundsMax = glm::max(boundsMax, v);
  }
  vertices.push_back(v);
  return static_cast<int>(vertices.size() - 1);
}

void NavGeometry::addTriangle(Vec3 a, Vec3 b, Vec3 c) {
  indices.push_back(addVertex(a));
  indices.push_back(addVertex(b));
  indices.push_back(addVertex(c));
}

void NavGeometry::addBox(const Mat4& toWorld, Vec3 halfExtents) {
  const int first = static_cast<int>(vertices.size());
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) ? halfExtents.x : -halfExtents.x,
                      (i & 2) ? halfExtents.y : -halfExtents.y,
                      (i & 4) ? halfExtents.z : -halfExtents.z);
    addVertex(Vec3(toWorld * Vec4(corner, 1.0f)));
  }
  // Wound so that (b - a) x (c - a), the normal Recast takes for a triangle, points out of the
  // box: only the top counts as ground.
  static constexpr int kFaces[12][3] = {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5},
                                        {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3},
                                        {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
  for (const auto& face : kFaces) {
    for (int corner : face) indices.push_back(first + corner);
  }
}

}  // namespace vigil
