#pragma once

#include "render/MeshData.h"

namespace vigil {

// The meshes content describes by shape and size. Each shape is made once at unit size and
// placed with a scale (see fit), so thousands of boxes share one mesh and draw as instances.
class MeshGenerator {
 public:
  struct Fit {
    MeshKey key;
    Vec3 scale;  // from the unit mesh to the asked size
  };
  // Size is the extent on each axis: a box's edges, a cylinder's or capsule's (diameter,
  // height, diameter), a sphere's diameters, a plane's (width, -, depth).
  static Fit fit(MeshShape shape, Vec3 size);
  static MeshData generate(const MeshKey& key);

  // Submesh 0 is the sides, 1 the top and bottom.
  static MeshData box();
  // Submesh 0 is the side, 1 the two caps.
  static MeshData cylinder(int segments = 24);
  // Diameter 1 and the given total height (at least 1), along y.
  static MeshData capsule(float height, int segments = 20, int rings = 6);
  static MeshData sphere(int segments = 24, int rings = 16);
  // 1 x 1 in the xz plane, facing up.
  static MeshData plane();
};

}  // namespace vigil
