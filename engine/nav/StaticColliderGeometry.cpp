/*
 * Gathers the surfaces of every static collider belonging to the given scene into one indexed
 * mesh, then copies them triangle by triangle into the navigation geometry.
 */
#include "nav/StaticColliderGeometry.h"

#include <algorithm>

#include "core/GameObject.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"

namespace vigil {

NavGeometry staticColliderGeometry(const Scene& scene) {
  NavGeometry geometry;
  const PhysicsWorld* world = PhysicsWorld::current();
  if (!world) return geometry;
  TriangleMesh surfaces;
  for (const Collider* collider : world->staticColliders()) {
    if (&collider->gameObject().scene() == &scene) collider->appendWorldTriangles(surfaces);
  }
  const auto& v = surfaces.vertices;
  const auto& at = surfaces.indices;
  for (size_t i = 0; i + 2 < at.size(); i += 3) {
    // An index past the vertex list drops its whole triangle, since the lookup below is unchecked.
    if (std::max({at[i], at[i + 1], at[i + 2]}) >= v.size()) continue;
    geometry.addTriangle(v[at[i]], v[at[i + 1]], v[at[i + 2]]);
  }
  return geometry;
}

}  // namespace vigil
