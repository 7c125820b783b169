/*
 * Adds two named drawing callbacks to the global DebugDraw and takes them out again on
 * destruction. The callbacks read the physics world and the navigation system by reference when
 * they are called, so both must outlive this object.
 */
#include "app/DebugLayers.h"

#include "nav/NavigationSystem.h"
#include "physics/PhysicsWorld.h"
#include "render/DebugDraw.h"

namespace vigil {
namespace {

constexpr const char* kColliders = "Physics colliders";
constexpr const char* kNavMesh = "Navigation mesh";

void wireTriangle(DebugDraw& draw, Vec3 a, Vec3 b, Vec3 c, Color colour) {
  draw.line(a, b, colour);
  draw.line(b, c, colour);
  draw.line(c, a, colour);
}

}  // namespace

DebugLayers::DebugLayers(const PhysicsWorld& physics, const NavigationSystem& navigation) {
  DebugDraw& draw = DebugDraw::global();
  draw.addLayer(kColliders, [&physics](DebugDraw& d) {
    const TriangleMesh mesh = physics.staticTriangles();
    const Color green{0.2f, 1.0f, 0.3f, 1.0f};
    // Adding to i, not subtracting from the unsigned size, keeps an empty mesh from wrapping
    // round. An incomplete last triangle is skipped.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      wireTriangle(d, mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                   mesh.vertices[mesh.indices[i + 2]], green);
    }
  });
  draw.addLayer(kNavMesh, [&navigation](DebugDraw& d) {
    // Raised a little so the mesh is not hidden inside the ground it lies on.
    const Vec3 lift{0, 0.05f, 0};
    const Color blue{0.2f, 0.6f, 1.0f, 1.0f};
    const auto& corners = navigation.debugTriangles();
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      wireTriangle(d, corners[i] + lift, corners[i + 1] + lift, corners[i + 2] + lift, blue);
    }
    const Color yellow{1.0f, 0.85f, 0.1f, 1.0f};
    for (const NavAgentPath& path : navigation.debugPaths()) {
      // A path of n points gives n - 1 segments, so an empty or single-point path draws nothing.
      for (size_t i = 0; i + 1 < path.points.size(); ++i) {
        d.line(path.points[i] + lift, path.points[i + 1] + lift, yellow);
      }
    }
  });
}

DebugLayers::~DebugLayers() {
  // The names must match those given to addLayer.
  DebugDraw::global().removeLayer(kColliders);
  DebugDraw::global().removeLayer(kNavMesh);
}

}  // namespace vigil
