/*
 * Answers ray, sweep and contact queries against the Bullet world, narrowing in two stages. Gate
 * first turns away whole collision objects during the broadphase, then checks the single collider
 * that a hit landed on, since one body may carry several. Rays and sweeps keep the nearest
 * accepted hit in a callback and turn its fraction into a distance. contacts() gathers the
 * candidates by bounds and then tests the shape against each of their colliders, passing what it
 * finds to the visitor.
 */
#include "physics/WorldQueries.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <vector>

#include "physics/BodyProxy.h"
#include "physics/BulletConvert.h"
#include "physics/Collider.h"
#include "physics/ColliderProxy.h"
#include "physics/CollisionOwner.h"
#include "physics/Rigidbody.h"

namespace vigil {
namespace {

const CollisionOwner* ownerOf(const btCollisionObject* object) {
  return static_cast<const CollisionOwner*>(object->getUserPointer());
}

// The filter applied to whole objects (cheaply, before any narrow test) and then to the one
// collider a hit landed on.
class Gate {
 public:
  explicit Gate(const QueryFilter& filter) : filter_(filter) {}

  bool admits(const btCollisionObject* object) const {
    const CollisionOwner* owner = ownerOf(object);
    // An object without an owner is never hit. This check also lets later code use ownerOf() on
    // admitted objects without testing for null.
    if (!owner || (owner->queryLayers & filter_.layerMask) == 0) return false;
    // Only Ignore turns triggers away, so UseGlobal acts like Collide here; the world's setting
    // has to be put into the filter beforehand.
    if (owner->trigger && filter_.triggers == QueryTriggers::Ignore) return false;
    // An ignored Rigidbody excludes its whole object at this point, while an ignored Collider can
    // only be told apart in collider(), once the child is known.
    return !owner->body || static_cast<const Object*>(&owner->body->rigidbody()) != filter_.ignore;
  }
  bool admits(const btBroadphaseProxy* proxy) const {
    return admits(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  ColliderProxy* collider(const CollisionOwner& owner, int child) const {
    ColliderProxy* c = owner.colliderAt(child);
    // The layer is checked again because a body with colliders on layers 1 and 3 is admitted for a
    // mask of layer 3 alone, yet a hit on its layer 1 collider must not count.
    if (!c || (c->owner().layer & filter_.layerMask) == 0) return nullptr;
    return static_cast<const Object*>(&c->collider()) == filter_.ignore ? nullptr : c;
  }
  ColliderProxy* collider(const btCollisionObject* object,
                          const btCollisionWorld::LocalShapeInfo* info) const {
    // For a compound shape Bullet passes the child's index in m_triangleIndex; without shape info,
    // -1 stands for an object that is not split into children.
    return collider(*ownerOf(object), info ? info->m_triangleIndex : -1);
  }

 private:
  QueryFilter filter_;
};

// Bullet reports some normals in the object's own axes; those are turned by its rotation only,
// since a direction has no position.
btVector3 worldNormal(const btVector3& normal, bool inWorldSpace, const btCollisionObject* o) {
  return inWorldSpace ? normal : o->getWorldTransform().getBasis() * normal;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
  explicit RayCallback(const QueryFilter& filter) : gate(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return gate.admits(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorldSpace) override {
    ColliderProxy* c = gate.collider(r.m_collisionObject, r.m_localShapeInfo);
    // Returning the old fraction leaves the ray at its present length, so a refused collider does
    // not hide those behind it. On a tie the first hit found stays.
    if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    hit = c;
    normal = worldNormal(r.m_hitNormalLocal, inWorldSpace, r.m_collisionObject);
    return r.m_hitFraction;
  }

  Gate gate;
  ColliderProxy* hit = nullptr;
  btVector3 normal{0, 0, 0};
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  explicit SweepCallback(const QueryFilter& filter) : gate(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return gate.admits(proxy); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorldSpace) override {
    ColliderProxy* c = gate.collider(r.m_hitCollisionObject, r.m_localShapeInfo);
    // As with rays, a refused or farther hit must not shorten the sweep.
    if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit = c;
    point = r.m_hitPointLocal;  // Bullet reports it in world space despite the name
    normal = worldNormal(r.m_hitNormalLocal, inWorldSpace, r.m_hitCollisionObject);
    return r.m_hitFraction;
  }

  Gate gate;
  ColliderProxy* hit = nullptr;
  btVector3 point{0, 0, 0};
  btVector3 normal{0, 0, 0};
};

struct Candidates : btBroadphaseAabbCallback {
  explicit Candidates(const Gate& g) : gate(g) {}
  bool process(const btBroadphaseProxy* proxy) override {
    if (gate.admits(proxy))
      objects.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    // True keeps the broadphase going, so that every overlapping object is offered.
    return true;
  }
  const Gate& gate;
  std::vector<btCollisionObject*> objects;
};

struct PairContacts : btCollisionWorld::ContactResultCallback {
  PairContacts(const btCollisionObject& p, ColliderProxy& c, const WorldQueries::ContactVisitor& v)
      : probe(p), other(c), visit(v) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet's normal points from the second object toward the first.
    const Vec3 n = toVec3(cp.m_normalWorldOnB);
    // Bullet may take the pair in either order, so the normal is flipped when needed to point from
    // the other collider toward the probe, the way that pushes the probe out. The distance is
    // negative when they overlap.
    visit(other, w0->getCollisionObject() == &probe ? n : -n, cp.getDistance());
    return 0;
  }
  const btCollisionObject& probe;
  ColliderProxy& other;
  const WorldQueries::ContactVisitor& visit;
};

}  // namespace

float WorldQueries::reach(Vec3 origin, float maxDistance) const {
  // An endless ray needs a finite end, as infinity times a zero direction component is not a
  // number.
  if (std::isfinite(maxDistance)) return maxDistance;
  btVector3 lo;
  btVector3 hi;
  world_.getBroadphase()->getBroadphaseAabb(lo, hi);
  // Takes the farther side of the world's bounds on each axis. From the origin, bounds of (-1, -3,
  // -6) to (2, 1, 4) give (2, 3, 6), whose length is 7, and the extra 1 makes the reach 8.
  const Vec3 farthest = glm::max(glm::abs(origin - toVec3(lo)), glm::abs(origin - toVec3(hi)));
  return glm::length(farthest) + 1;
}

std::optional<RaycastHit> WorldQueries::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                const QueryFilter& filter) const {
  const float length = reach(origin, maxDistance);
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + direction * length);
  RayCallback callback(filter);
  world_.rayTest(from, to, callback);
  if (!callback.hit) return std::nullopt;
  // The fraction is of the whole ray: 0.25 of length 8 is 2. Lengths count in multiples of
  // direction, so they are world distances only when it is a unit vector.
  const float distance = callback.m_closestHitFraction * length;
  return RaycastHit{origin + direction * distance, glm::normalize(toVec3(callback.normal)),
                    distance, &callback.hit->collider()};
}

std::optional<RaycastHit> WorldQueries::sweep(const btConvexShape& shape, const Pose& from,
                                              Vec3 direction, float maxDistance,
                                              const QueryFilter& filter) const {
  const float length = reach(from.position, maxDistance);
  // Both ends share one rotation, so the shape slides without turning.
  const Pose to{from.position + direction * length, from.rotation};
  SweepCallback callback(filter);
  world_.convexSweepTest(&shape, toBt(from), toBt(to), callback);
  if (!callback.hit) return std::nullopt;
  return RaycastHit{toVec3(callback.point), glm::normalize(toVec3(callback.normal)),
                    callback.m_closestHitFraction * length, &callback.hit->collider()};
}

void WorldQueries::contacts(const btCollisionShape& shape, const Pose& pose,
                            const QueryFilter& filter, const ContactVisitor& visit) const {
  // The probe is never added to the world, so it cannot find itself, and it only borrows the shape
  // for the duration of the call.
  btCollisionObject probe;
  probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
  probe.setWorldTransform(toBt(pose));
  btVector3 lo;
  btVector3 hi;
  shape.getAabb(probe.getWorldTransform(), lo, hi);
  const Gate gate(filter);
  Candidates candidates(gate);
  world_.getBroadphase()->aabbTest(lo, hi, candidates);

  // The visitor runs once per contact point, so it may see the same collider several times.
  for (btCollisionObject* object : candidates.objects) {
    const CollisionOwner& owner = *ownerOf(object);
    const btCollisionShape* objectShape = object->getCollisionShape();
    if (!objectShape->isCompound()) {
      if (ColliderProxy* c = gate.collider(owner, -1)) {
        PairContacts result(probe, *c, visit);
        world_.contactPairTest(&probe, object, result);
      }
      continue;
    }
    // A body of several colliders: test each child on its own to know which one touches.
    const auto* compound = static_cast<const btCompoundShape*>(objectShape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      ColliderProxy* c = gate.collider(owner, i);
      if (!c) continue;
      btCollisionObject child;
      child.setCollisionShape(const_cast<btCollisionShape*>(compound->getChildShape(i)));
      child.setWorldTransform(object->getWorldTransform() * compound->getChildTransform(i));
      PairContacts result(probe, *c, visit);
      world_.contactPairTest(&probe, &child, result);
    }
  }
}

}  // namespace vigil
