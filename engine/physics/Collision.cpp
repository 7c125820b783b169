/*
 * Looks up the other side's object and body when asked, through its collider.
 */
#include "physics/Collision.h"

#include "physics/Collider.h"

namespace vigil {

GameObject& Collision::gameObject() const {
  return other_->gameObject();
}

Rigidbody* Collision::rigidbody() const {
  return other_->attachedRigidbody();
}

}  // namespace vigil
