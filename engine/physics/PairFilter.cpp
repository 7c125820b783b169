/*
 * Decides for Bullet's broadphase whether two overlapping objects become a pair, by reading the
 * CollisionOwner behind each; an object without one is never paired.
 */
#include "physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "physics/CollisionOwner.h"

namespace vigil {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
  const auto* o0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  const auto* a = static_cast<const CollisionOwner*>(o0->getUserPointer());
  const auto* b = static_cast<const CollisionOwner*>(o1->getUserPointer());
  return a && b && wantPair(*a, *b);
}

bool PairFilter::wantPair(const CollisionOwner& a, const CollisionOwner& b) {
  // Two objects without a body both hold null here, which must not count as sharing one.
  if (a.body && a.body == b.body) return false;
  // Either side can refuse: if b's mask lacks a's layer, a's own mask no longer matters.
  if ((a.layer & b.collidesWith) == 0 || (b.layer & a.collidesWith) == 0) return false;
  using Motion = CollisionOwner::Motion;
  if (a.trigger || b.trigger) return a.motion != Motion::Static || b.motion != Motion::Static;
  return a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
}

}  // namespace vigil
