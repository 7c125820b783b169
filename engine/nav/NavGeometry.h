#pragma once

#include <vector>

#include "math/Types.h"

namespace vigil {

// The walkable world as the navigation mesh builder sees it: a soup of world-space triangles
// and the box around them. Whatever provides the static geometry of a scene (colliders, tests,
// tools) fills one of these, so the builder knows nothing of where triangles come from.
struct NavGeometry {
  // An upright box aligned with the world's axes, by its lowest and highest corners.
  struct Box {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};
  };

  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle, into vertices
  Vec3 boundsMin{0, 0, 0};
  Vec3 boundsMax{0, 0, 0};

  bool empty() const { return indices.empty(); }
  size_t triangleCount() const { return indices.size() / 3; }

  void addTriangle(Vec3 a, Vec3 b, Vec3 c);
  // A box of the given half extents, placed by `toWorld` (rotation, scale and position).
  void addBox(const Mat4& toWorld, Vec3 halfExtents);
  // The part of the geometry inside any of the boxes: a triangle crossing a box's side is cut
  // along it, keeping its winding. A triangle inside two overlapping boxes comes twice.
  NavGeometry insideBoxes(const std::vector<Box>& boxes) const;

 private:
  int addVertex(Vec3 v);
};

}  // namespace vigil
