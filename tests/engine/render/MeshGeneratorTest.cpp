#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/MeshGenerator.h"

namespace vigil {
namespace {

struct ShapeCase {
  const char* name;
  MeshData mesh;
  Vec3 halfExtent;
  bool closed;
  double volume;  // of the ideal shape; facets make a little less
};

std::vector<ShapeCase> shapes() {
  const double pi = std::numbers::pi;
  return {
      {"box", MeshGenerator::box(), Vec3(0.5f), true, 1.0},
      {"cylinder", MeshGenerator::cylinder(), Vec3(0.5f), true, pi * 0.25},
      {"capsule", MeshGenerator::capsule(2.5f), Vec3(0.5f, 1.25f, 0.5f), true,
       pi * 0.25 * 1.5 + 4.0 / 3.0 * pi * 0.125},
      {"sphere", MeshGenerator::sphere(), Vec3(0.5f), true, pi / 6.0},
      {"plane", MeshGenerator::plane(), Vec3(0.5f, 0.0f, 0.5f), false, 0.0},
  };
}

// Every triangle winds so its face normal agrees with its vertices' normals, the submeshes tile
// the index list, the shape fills its unit extent, and closed shapes enclose their volume
// facing outward (a signed volume comes out negative when the winding is inside out).
TEST(MeshGenerator, ShapesWindOutwardFillTheirExtentAndEncloseTheirVolume) {
  for (const ShapeCase& s : shapes()) {
    SCOPED_TRACE(s.name);
    const MeshData& m = s.mesh;
    ASSERT_EQ(m.indices.size() % 3, 0u);
    uint32_t next = 0;
    for (const Submesh& sub : m.submeshes) {
      EXPECT_EQ(sub.firstIndex, next);
      next += sub.indexCount;
    }
    EXPECT_EQ(next, m.indices.size());

    Vec3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : m.vertices) {
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(hi[axis], s.halfExtent[axis], 1e-4f) << "axis " << axis;
      EXPECT_NEAR(lo[axis], -s.halfExtent[axis], 1e-4f) << "axis " << axis;
    }

    double volume = 0;
    int disagreeing = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      ASSERT_LT(m.indices[i + 2], m.vertices.size());
      const MeshVertex& a = m.vertices[m.indices[i]];
      const MeshVertex& b = m.vertices[m.indices[i + 1]];
      const MeshVertex& c = m.vertices[m.indices[i + 2]];
      const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      volume += static_cast<double>(glm::dot(a.position, glm::cross(b.position, c.position))) / 6.0;
      if (glm::length(face) < 1e-7f) continue;  // the poles of round shapes
      if (glm::dot(face, a.normal + b.normal + c.normal) <= 0) ++disagreeing;
    }
    EXPECT_EQ(disagreeing, 0);
    if (s.closed) {
      EXPECT_GT(volume, 0.96 * s.volume);
      EXPECT_LE(volume, s.volume + 1e-6);
    }
  }
}

TEST(MeshGenerator, FitScalesUnitMeshesAndKeepsCapsuleEndsRound) {
  const MeshGenerator::Fit box = MeshGenerator::fit(MeshShape::Box, Vec3(2, 3, 4));
  EXPECT_EQ(box.key, (MeshKey{MeshShape::Box, 0}));
  EXPECT_EQ(box.scale, Vec3(2, 3, 4));

  // A capsule 0.4 wide and 1.8 tall is the unit-wide capsule 4.5 tall, scaled evenly by 0.4.
  const MeshGenerator::Fit capsule = MeshGenerator::fit(MeshShape::Capsule, Vec3(0.4f, 1.8f, 0.4f));
  EXPECT_EQ(capsule.key, (MeshKey{MeshShape::Capsule, 90}));
  EXPECT_EQ(capsule.scale, Vec3(0.4f));
  const MeshData mesh = MeshGenerator::generate(capsule.key);
  float top = 0;
  for (const MeshVertex& v : mesh.vertices) top = std::max(top, v.position.y * capsule.scale.y);
  EXPECT_NEAR(top, 0.9f, 1e-4f);

  // Shorter than wide is a sphere; a plane keeps its thickness at 1.
  EXPECT_EQ(MeshGenerator::fit(MeshShape::Capsule, Vec3(1, 0.5f, 1)).key.detail, 20);
  EXPECT_EQ(MeshGenerator::fit(MeshShape::Plane, Vec3(10, 0, 6)).scale, Vec3(10, 1, 6));
}

}  // namespace
}  // namespace vigil
