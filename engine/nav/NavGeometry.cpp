#include "nav/NavGeometry.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

namespace vigil {
namespace {

using Polygon = std::vector<Vec3>;

// Sutherland and Hodgman's step: the part of a convex polygon where coordinate `axis` is on the
// kept side of `bound` (below it when `keepBelow`, else above).
Polygon clipAgainst(const Polygon& in, int axis, float bound, bool keepBelow) {
  Polygon out;
  const auto inside = [&](Vec3 p) { return keepBelow ? bound - p[axis] : p[axis] - bound; };
  for (size_t i = 0; i < in.size(); ++i) {
    const Vec3 a = in[i], b = in[(i + 1) % in.size()];
    const float da = inside(a), db = inside(b);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
  }
  return out;
}

}  // namespace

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

NavGeometry NavGeometry::insideBoxes(const std::vector<Box>& boxes) const {
  NavGeometry out;
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const Vec3 a = vertices[static_cast<size_t>(indices[t])];
    const Vec3 b = vertices[static_cast<size_t>(indices[t + 1])];
    const Vec3 c = vertices[static_cast<size_t>(indices[t + 2])];
    const Vec3 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
    for (const Box& box : boxes) {
      if (glm::any(glm::lessThan(hi, box.min)) || glm::any(glm::greaterThan(lo, box.max))) continue;
      Polygon p{a, b, c};
      for (int axis = 0; axis < 3 && p.size() >= 3; ++axis) {
        p = clipAgainst(p, axis, box.min[axis], false);
        if (p.size() >= 3) p = clipAgainst(p, axis, box.max[axis], true);
      }
      for (size_t k = 1; k + 1 < p.size(); ++k) out.addTriangle(p[0], p[k], p[k + 1]);
    }
  }
  return out;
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
