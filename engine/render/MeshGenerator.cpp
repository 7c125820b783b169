/*
 * Builds the triangles of the basic shapes at unit size and works out how to scale them. fit turns
 * a shape and a wanted size into a mesh key and a scale; generate builds the mesh for that key, so
 * both must agree on what `detail` means. Flat faces come from boxFace and disc, round ones from
 * lathe. Indices are appended between beginSubmesh and endSubmesh, and each such run is one
 * material slot.
 */
#include "render/MeshGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vigil {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

uint32_t vertexCount(const MeshData& m) {
  return static_cast<uint32_t>(m.vertices.size());
}

void beginSubmesh(MeshData& m) {
  // The count stays 0 until endSubmesh sees how many indices were added.
  m.submeshes.push_back({static_cast<uint32_t>(m.indices.size()), 0});
}

void endSubmesh(MeshData& m) {
  Submesh& s = m.submeshes.back();
  s.indexCount = static_cast<uint32_t>(m.indices.size()) - s.firstIndex;
}

// Two triangles over the quad a b c d (counter-clockwise seen from outside).
void quad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A face of the unit cube through its centre `n / 2`, spanned by u and v with u x v = n.
void boxFace(MeshData& m, Vec3 n, Vec3 u, Vec3 v) {
  const uint32_t base = vertexCount(m);
  const Vec3 c = 0.5f * n;
  // Corners go counter-clockwise seen from outside because u x v = n; swapping u and v would turn
  // the face inside out.
  for (const Vec2 s : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    m.vertices.push_back({c + 0.5f * (s.x * u + s.y * v), n});
  }
  quad(m, base, base + 1, base + 2, base + 3);
}

// A surface of revolution about y: `profile(t)` gives (radius, height) and `normal(t)` the
// profile's outward normal in the same (r, y) plane, for t in [0, 1] from bottom to top.
template <class Profile, class Normal>
void lathe(MeshData& m, int segments, int steps, Profile profile, Normal normal) {
  const uint32_t base = vertexCount(m);
  // One column more than there are segments: the last repeats the first, so the index sums below
  // need no wrap-around.
  const auto columns = static_cast<uint32_t>(segments + 1);
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const Vec2 p = profile(t);
    const Vec2 n = normal(t);
    for (int j = 0; j <= segments; ++j) {
      const float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
      const float s = std::sin(a), c = std::cos(a);
      // Where the radius is 0, as at a sphere's poles, the whole row falls on one point and half
      // of each quad there has no area.
      m.vertices.push_back({{p.x * s, p.y, p.x * c}, glm::normalize(Vec3(n.x * s, n.y, n.x * c))});
    }
  }
  for (uint32_t i = 0; i < static_cast<uint32_t>(steps); ++i) {
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
      const uint32_t lo = base + i * columns + j, hi = lo + columns;
      // Rows climb in y and columns turn from +z toward +x: this order faces outward.
      quad(m, lo, lo + 1, hi + 1, hi);
    }
  }
}

// A fan around a centre vertex. It has its own vertices instead of sharing the lathe's rim, so the
// edge between side and cap stays sharp.
void disc(MeshData& m, int segments, float y, float radius, bool up) {
  const Vec3 n(0, up ? 1.0f : -1.0f, 0);
  const uint32_t centre = vertexCount(m);
  m.vertices.push_back({{0, y, 0}, n});
  for (int j = 0; j < segments; ++j) {
    const float a = kTau * static_cast<float>(j) / static_cast<float>(segments);
    m.vertices.push_back({{radius * std::sin(a), y, radius * std::cos(a)}, n});
  }
  const auto count = static_cast<uint32_t>(segments);
  for (uint32_t j = 0; j < count; ++j) {
    // The remainder closes the fan: with 4 segments the last triangle joins rim vertices 4 and 1.
    const uint32_t a = centre + 1 + j, b = centre + 1 + (j + 1) % count;
    if (up) {
      m.indices.insert(m.indices.end(), {centre, a, b});
    } else {
      m.indices.insert(m.indices.end(), {centre, b, a});
    }
  }
}

}  // namespace

MeshGenerator::Fit MeshGenerator::fit(MeshShape shape, Vec3 size) {
  if (shape == MeshShape::Capsule) {
    const float diameter = std::max(size.x, size.z);
    // A capsule cannot be shorter than its diameter, so a lower height gives ratio 1, a sphere.
    // That also covers a diameter of 0.
    const float ratio = diameter > 0 ? std::max(size.y / diameter, 1.0f) : 1.0f;
    // A size of (0.5, 1.8, 0.5) gives ratio 3.6 and detail 72. Rounding to twentieths lets similar
    // capsules share a mesh, and the cap of 50 limits detail to 1000, so longer capsules are drawn
    // shorter than asked.
    const int detail = static_cast<int>(std::lround(std::min(ratio, 50.0f) * 20.0f));
    // One scale on all axes keeps the ends round; the height is already in the mesh.
    return {{shape, detail}, Vec3(diameter)};
  }
  // The mesh is flat, so size.y has no effect; using 1 keeps a height of 0 from making the scale
  // degenerate.
  if (shape == MeshShape::Plane) return {{shape, 0}, Vec3(size.x, 1.0f, size.z)};
  return {{shape, 0}, size};
}

MeshData MeshGenerator::generate(const MeshKey& key) {
  switch (key.shape) {
    case MeshShape::Box:
      return box();
    case MeshShape::Cylinder:
      return cylinder();
    case MeshShape::Capsule:
      // Undoes the factor in fit: detail 72 is a height of 3.6 diameters.
      return capsule(static_cast<float>(key.detail) / 20.0f);
    case MeshShape::Sphere:
      return sphere();
    case MeshShape::Plane:
      return plane();
  }
  return box();
}

MeshData MeshGenerator::box() {
  MeshData m;
  const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  // The four sides are the first material slot, top and bottom the second.
  beginSubmesh(m);
  boxFace(m, x, y, z);
  boxFace(m, -x, z, y);
  boxFace(m, z, x, y);
  boxFace(m, -z, y, x);
  endSubmesh(m);
  beginSubmesh(m);
  boxFace(m, y, z, x);
  boxFace(m, -y, x, z);
  endSubmesh(m);
  return m;
}

MeshData MeshGenerator::cylinder(int segments) {
  MeshData m;
  beginSubmesh(m);
  lathe(
      m, segments, 1, [](float t) { return Vec2(0.5f, t - 0.5f); },
      [](float) { return Vec2(1, 0); });
  endSubmesh(m);
  // The two caps share the second slot, after the side.
  beginSubmesh(m);
  disc(m, segments, 0.5f, 0.5f, true);
  disc(m, segments, -0.5f, 0.5f, false);
  endSubmesh(m);
  return m;
}

MeshData MeshGenerator::capsule(float height, int segments, int rings) {
  MeshData m;
  // For a height of 3.6 this is 1.3: with the radius of 0.5 the poles lie at 1.8 above and below
  // the middle. At height 1 it is 0 and the body vanishes.
  const float half = 0.5f * std::max(height, 1.0f) - 0.5f;  // centre of each round end
  beginSubmesh(m);
  // Bottom cap, straight body, top cap: one profile from pole to pole, each end a quarter arc.
  const int steps = 2 * rings + 1;
  const auto angleAt = [rings, steps](float t) {
    // lathe passes t = i / steps, so rounding recovers the exact row number.
    const int i = static_cast<int>(std::lround(t * static_cast<float>(steps)));
    // With 2 rings the rows 0 to 5 get arcs 0, 1, 2, 2, 3, 4, which are angles of -90, -45, 0, 0,
    // 45 and 90 degrees.
    const int arc = i <= rings ? i : i - 1;  // the body adds one step without turning
    return std::numbers::pi_v<float> *
           (static_cast<float>(arc) / static_cast<float>(2 * rings) - 0.5f);
  };
  lathe(
      m, segments, steps,
      [&](float t) {
        const float a = angleAt(t);
        // The two rows at angle 0 differ only here: one sits at -half, the other at +half, and the
        // body spans them.
        const bool upper = std::lround(t * static_cast<float>(steps)) > rings;
        return Vec2(0.5f * std::cos(a), 0.5f * std::sin(a) + (upper ? half : -half));
      },
      [&](float t) {
        const float a = angleAt(t);
        return Vec2(std::cos(a), std::sin(a));
      });
  endSubmesh(m);
  return m;
}

MeshData MeshGenerator::sphere(int segments, int rings) {
  MeshData m;
  beginSubmesh(m);
  const auto at = [](float t) {
    // Runs from -90 degrees at the bottom pole to 90 at the top. On a unit circle the point is
    // also its own normal.
    const float a = std::numbers::pi_v<float> * (t - 0.5f);
    return Vec2(std::cos(a), std::sin(a));
  };
  lathe(
      m, segments, rings, [&](float t) { return 0.5f * at(t); }, at);
  endSubmesh(m);
  return m;
}

MeshData MeshGenerator::plane() {
  MeshData m;
  beginSubmesh(m);
  boxFace(m, Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(1, 0, 0));
  // boxFace puts the face at y = 0.5, as the top of a cube; the plane lies through the origin
  // instead.
  for (MeshVertex& v : m.vertices) v.position.y = 0;
  endSubmesh(m);
  return m;
}

}  // namespace vigil
