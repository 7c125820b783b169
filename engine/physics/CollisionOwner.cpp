/*
 * Finds the collider behind a compound child, or null without a body.
 */
#include "physics/CollisionOwner.h"

#include "physics/BodyProxy.h"

namespace vigil {

ColliderProxy* CollisionOwner::bodyColliderAt(int child) const {
  return body ? body->colliderAt(child) : nullptr;
}

}  // namespace vigil
