#pragma once

#include <cstdint>
#include <vector>

#include "math/Types.h"

namespace vigil {

// Triangles as a vertex list and three indices per triangle (a, b, c), ordered so that
// cross(b - a, c - a) points out of the shape.
struct TriangleMesh {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;

  size_t triangleCount() const { return indices.size() / 3; }
  uint32_t addVertex(Vec3 v) {
    vertices.push_back(v);
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void addTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
};

}  // namespace vigil
