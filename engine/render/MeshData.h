#pragma once

#include <cstdint>
#include <vector>

#include "math/Types.h"

namespace vigil {

enum class MeshShape { Box, Cylinder, Capsule, Sphere, Plane };

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

// A run of indices drawn with one material slot.
struct Submesh {
  uint32_t firstIndex;
  uint32_t indexCount;
};

// Triangles of a generated mesh. Front faces wind so that cross(b - a, c - a) points out of the
// surface; the renderer sets its front-face rule to match.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Submesh> submeshes;
};

// Which generated mesh a shape of some size draws with. Boxes, cylinders, spheres and planes
// share one unit mesh scaled to size; a capsule's round ends must not stretch, so capsules of
// different proportions get their own meshes (`detail` is the height over the diameter in
// twentieths).
struct MeshKey {
  MeshShape shape = MeshShape::Box;
  int detail = 0;
  friend auto operator<=>(const MeshKey&, const MeshKey&) = default;
};

}  // namespace vigil
