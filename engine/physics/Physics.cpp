/*
 * Forwards static calls to whichever PhysicsWorld is current at that moment, so behaviours need no
 * pointer to it. Each call looks the world up again and keeps nothing for the next one. Queries
 * pack their layer mask and trigger choice into a QueryFilter; checking the arguments and
 * searching are left to the world.
 */
#include "physics/Physics.h"

#include "physics/PhysicsWorld.h"

namespace vigil {
namespace {

// UseGlobal passes through unchanged; the world replaces it with its own setting when the query
// runs.
QueryFilter filterOf(uint32_t layerMask, QueryTriggers triggers) {
  QueryFilter f;
  f.layerMask = layerMask;
  f.triggers = triggers;
  return f;
}

}  // namespace

std::optional<RaycastHit> Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggers triggers) {
  PhysicsWorld* w = PhysicsWorld::current();
  if (!w) return std::nullopt;
  return w->raycast(origin, direction, maxDistance, filterOf(layerMask, triggers));
}

std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
  PhysicsWorld* w = PhysicsWorld::current();
  if (!w) return {};
  return w->overlapSphere(center, radius, filterOf(layerMask, triggers));
}

std::optional<RaycastHit> Physics::sphereCast(Vec3 origin, float radius, Vec3 direction,
                                              float maxDistance, uint32_t layerMask,
                                              QueryTriggers triggers) {
  PhysicsWorld* w = PhysicsWorld::current();
  if (!w) return std::nullopt;
  return w->sphereCast(origin, radius, direction, maxDistance, filterOf(layerMask, triggers));
}

std::optional<RaycastHit> Physics::capsuleCast(Vec3 point1, Vec3 point2, float radius,
                                               Vec3 direction, float maxDistance,
                                               uint32_t layerMask, QueryTriggers triggers) {
  PhysicsWorld* w = PhysicsWorld::current();
  if (!w) return std::nullopt;
  return w->capsuleCast(point1, point2, radius, direction, maxDistance,
                        filterOf(layerMask, triggers));
}

Vec3 Physics::gravity() {
  PhysicsWorld* w = PhysicsWorld::current();
  return w ? w->gravity() : Vec3(0, 0, 0);
}

void Physics::setGravity(Vec3 gravity) {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->setGravity(gravity);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  // The world stores which layers collide, the opposite of ignoring, so the flag is turned round
  // here and the answer is turned round again in getIgnoreLayerCollision().
  if (PhysicsWorld* w = PhysicsWorld::current()) w->setLayerCollision(a, b, !ignore);
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* w = PhysicsWorld::current();
  // Without a world the answer is false, as if no layers were ignored.
  return w && !w->layersCollide(a, b);
}

void Physics::syncTransforms() {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->syncTransforms();
}

}  // namespace vigil
