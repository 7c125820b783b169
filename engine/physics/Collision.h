#pragma once

#include <utility>
#include <vector>

#include "math/Types.h"
#include "physics/ContactPoint.h"

namespace vigil {

class Collider;
class GameObject;
class Rigidbody;

// What a collision hook hears about the other side of a touching pair.
class Collision {
 public:
  Collision(Collider& other, Vec3 relativeVelocity, std::vector<ContactPoint> contacts)
      : other_(&other), relativeVelocity_(relativeVelocity), contacts_(std::move(contacts)) {}

  Collider& collider() const { return *other_; }
  GameObject& gameObject() const;
  // The body the other collider is attached to, if any.
  Rigidbody* rigidbody() const;
  // The other's velocity minus this one's, as they were when the step began (so an impact
  // reports the speed it hit with).
  Vec3 relativeVelocity() const { return relativeVelocity_; }
  // Empty for an exit.
  const std::vector<ContactPoint>& contacts() const { return contacts_; }

 private:
  Collider* other_;
  Vec3 relativeVelocity_;
  std::vector<ContactPoint> contacts_;
};

}  // namespace vigil
