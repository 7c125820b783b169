/*
 * Appends boxes and capsules to a mesh by computing each vertex in the shape's own space, moving
 * it to the world through the pose and joining the vertices by index. Triangles are wound to face
 * outward, and new ones index from the mesh's current end, so several shapes can share one mesh.
 */
#include "physics/ShapeTriangles.h"

#include <cmath>
#include <vector>

#include "math/Mathf.h"

namespace vigil {
namespace {

constexpr int Segments = 16;        // around the axis
constexpr int HemisphereRings = 4;  // from a pole to the equator

}  // namespace

void ShapeTriangles::box(TriangleMesh& out, const Pose& pose, Vec3 halfExtents) {
  // Each face: the fixed axis k at side s, corners walked so that e_u x e_v = e_k faces out.
  for (int k = 0; k < 3; ++k) {
    const int u = (k + 1) % 3;
    const int v = (k + 2) % 3;
    for (const float s : {1.0f, -1.0f}) {
      uint32_t corner[4];
      // The corners run (-,-), (+,-), (+,+), (-,+) in the u, v plane, and each face adds its own
      // four, so a box has 24 vertices and 12 triangles.
      const float us[4] = {-1, 1, 1, -1};
      const float vs[4] = {-1, -1, 1, 1};
      for (int i = 0; i < 4; ++i) {
        Vec3 local(0, 0, 0);
        local[k] = s * halfExtents[k];
        local[u] = us[i] * halfExtents[u];
        local[v] = vs[i] * halfExtents[v];
        corner[i] = out.addVertex(pose.apply(local));
      }
      if (s > 0) {
        out.addTriangle(corner[0], corner[1], corner[2]);
        out.addTriangle(corner[0], corner[2], corner[3]);
      } else {
        // Seen from the negative side the same walk runs the other way round, so two corners are
        // swapped to keep the triangle facing out.
        out.addTriangle(corner[0], corner[2], corner[1]);
        out.addTriangle(corner[0], corner[3], corner[2]);
      }
    }
  }
}

void ShapeTriangles::capsule(TriangleMesh& out, const Pose& pose, float radius, float halfHeight) {
  // Rings from the top pole down: the upper hemisphere raised by halfHeight, the lower one
  // lowered; a sphere shares its equator between the two.
  struct Ring {
    // Angle from the top pole: with 4 rings per hemisphere the step is 22.5 degrees and the
    // equator lies at 90.
    float polar;
    float offset;
  };
  std::vector<Ring> rings;
  const float step = Mathf::Pi / static_cast<float>(2 * HemisphereRings);
  for (int k = 1; k <= HemisphereRings; ++k)
    rings.push_back({step * static_cast<float>(k), halfHeight});
  // A capsule repeats the equator, and the band between the two copies is its straight wall: 8
  // rings. For a sphere the copies would coincide and give flat triangles, so it starts one ring
  // lower and has 7.
  for (int k = halfHeight > 0 ? HemisphereRings : HemisphereRings + 1; k < 2 * HemisphereRings;
       ++k) {
    rings.push_back({step * static_cast<float>(k), -halfHeight});
  }
  const uint32_t top = out.addVertex(pose.apply({0, radius + halfHeight, 0}));
  const auto first = static_cast<uint32_t>(out.vertices.size());
  for (const Ring& ring : rings) {
    for (int j = 0; j < Segments; ++j) {
      const float azimuth = 2 * Mathf::Pi * static_cast<float>(j) / Segments;
      const Vec3 local(radius * std::sin(ring.polar) * std::cos(azimuth),
                       radius * std::cos(ring.polar) + ring.offset,
                       radius * std::sin(ring.polar) * std::sin(azimuth));
      out.addVertex(pose.apply(local));
    }
  }
  const uint32_t bottom = out.addVertex(pose.apply({0, -radius - halfHeight, 0}));
  const auto at = [first](size_t ring, int segment) {
    // The modulo closes the seam: segment 16 is segment 0 again.
    return first + static_cast<uint32_t>(ring * Segments) +
           static_cast<uint32_t>(segment % Segments);
  };
  // The azimuth turns from x toward z, which is clockwise seen from above, so j + 1 comes before j
  // to face the cap upward.
  for (int j = 0; j < Segments; ++j) out.addTriangle(top, at(0, j + 1), at(0, j));
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    for (int j = 0; j < Segments; ++j) {
      out.addTriangle(at(r, j), at(r, j + 1), at(r + 1, j));
      out.addTriangle(at(r, j + 1), at(r + 1, j + 1), at(r + 1, j));
    }
  }
  const size_t last = rings.size() - 1;
  for (int j = 0; j < Segments; ++j) out.addTriangle(at(last, j), at(last, j + 1), bottom);
}

}  // namespace vigil
