#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ObjectId.h"
#include "math/Types.h"
#include "physics/CollisionOwner.h"

class btActionInterface;
class btCompoundShape;
class btEmptyShape;
class btRigidBody;

namespace vigil {

class ColliderProxy;
class PhysicsWorld;
class Rigidbody;

// The world's side of one Rigidbody while it is in the world: the Bullet body with the shapes of
// its attached solid colliders (one shape directly when it sits at the body's origin, else a
// compound), and the Bullet actions that drive it. Made and owned by the Rigidbody.
class BodyProxy {
 public:
  BodyProxy(PhysicsWorld& world, Rigidbody& rigidbody);
  ~BodyProxy();
  BodyProxy(const BodyProxy&) = delete;
  BodyProxy& operator=(const BodyProxy&) = delete;

  Rigidbody& rigidbody() const { return *rigidbody_; }
  ObjectId id() const { return id_; }
  PhysicsWorld* world() const { return world_; }
  btRigidBody& body() const { return *body_; }
  const CollisionOwner& owner() const { return owner_; }
  const std::vector<ColliderProxy*>& colliders() const { return colliders_; }
  ColliderProxy* colliderAt(int child) const {
    if (!compound_) return colliders_.empty() ? nullptr : colliders_.front();
    return child >= 0 && static_cast<size_t>(child) < colliders_.size()
               ? colliders_[static_cast<size_t>(child)]
               : colliders_.front();
  }
  bool isDynamic() const { return owner_.motion == CollisionOwner::Motion::Dynamic; }

  void addCollider(ColliderProxy& collider);
  void removeCollider(ColliderProxy& collider);
  // Takes the body out of the Bullet world and lets go of the child shapes, which are about to
  // change; the next rebuild brings it back.
  void release();
  bool dirty() const { return dirty_; }
  // Shapes, mass and switches as the colliders and the Rigidbody now say, and back in the world.
  void rebuild();

  // Teleports the body (dynamic) or moves it (kinematic) where its transform now is; true if
  // the transform had moved.
  bool syncFromTransform();
  bool scaleChanged() const;
  // The layer the body had when it was last built.
  int layer() const { return layer_; }
  void writeToTransform();
  void saveStepStartVelocity();
  Vec3 stepStartVelocity() const { return stepStartVelocity_; }

  void addAction(btActionInterface& action);
  void removeAction(btActionInterface& action);
  bool hasAction(const btActionInterface& action) const;

  void detachWorld();

 private:
  void addToWorld();
  void removeFromWorld();

  PhysicsWorld* world_;
  Rigidbody* rigidbody_;
  ObjectId id_;
  std::unique_ptr<btEmptyShape> empty_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<ColliderProxy*> colliders_;
  std::vector<btActionInterface*> actions_;
  CollisionOwner owner_;
  bool inWorld_ = false;
  bool dirty_ = true;
  uint64_t seenVersion_ = 0;
  Vec3 builtScale_{1, 1, 1};
  int layer_ = 0;
  Vec3 stepStartVelocity_{0, 0, 0};
};

}  // namespace vigil
