#pragma once

#include "math/Types.h"
#include "physics/Pose.h"
#include "physics/TriangleMesh.h"

namespace vigil {

// Surfaces of the primitive shapes as triangles in the world, for building navigation meshes
// and debug drawing. Curved surfaces come as polyhedra whose vertices lie on the surface.
struct ShapeTriangles {
  static void box(TriangleMesh& out, const Pose& pose, Vec3 halfExtents);
  // A capsule along the pose's y axis: two hemispheres of `radius` whose centres lie
  // `halfHeight` above and below the origin; a half height of 0 gives a sphere.
  static void capsule(TriangleMesh& out, const Pose& pose, float radius, float halfHeight);
};

}  // namespace vigil
