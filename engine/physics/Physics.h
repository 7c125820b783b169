/*
 * Declares static queries and settings that act on the current PhysicsWorld, with defaults that
 * search all layers without a distance limit and leave triggers to the world's own setting. A
 * moved Transform is taken up by the next physics step or by syncTransforms(), so call that before
 * a query that must see the move.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "math/Mathf.h"
#include "math/Types.h"
#include "physics/LayerMask.h"
#include "physics/QueryFilter.h"
#include "physics/RaycastHit.h"

namespace vigil {

class Collider;

// The current physics world as behaviours reach it. Without a world queries find nothing and
// settings are ignored.
struct Physics {
  // The direction may have any length, as the world normalizes it; one near zero, or a distance
  // that is not above zero, finds nothing.
  static std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                           float maxDistance = Mathf::Infinity,
                                           uint32_t layerMask = AllLayers,
                                           QueryTriggers triggers = QueryTriggers::UseGlobal);
  // Lists a collider once however often it is touched, in id order.
  static std::vector<Collider*> overlapSphere(Vec3 center, float radius,
                                              uint32_t layerMask = AllLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
  static std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction,
                                              float maxDistance = Mathf::Infinity,
                                              uint32_t layerMask = AllLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
  // The two points are the centres of the capsule's end spheres, not its tips.
  static std::optional<RaycastHit> capsuleCast(Vec3 point1, Vec3 point2, float radius,
                                               Vec3 direction, float maxDistance = Mathf::Infinity,
                                               uint32_t layerMask = AllLayers,
                                               QueryTriggers triggers = QueryTriggers::UseGlobal);

  static Vec3 gravity();
  static void setGravity(Vec3 gravity);
  static void ignoreLayerCollision(int a, int b, bool ignore = true);
  static bool getIgnoreLayerCollision(int a, int b);
  static void syncTransforms();
};

}  // namespace vigil
