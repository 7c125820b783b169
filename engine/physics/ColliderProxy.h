#pragma once

#include <cstdint>
#include <memory>

#include "core/Hook.h"
#include "core/ObjectId.h"
#include "math/Types.h"
#include "physics/ColliderShape.h"
#include "physics/CollisionOwner.h"

class btCollisionObject;
class btCollisionShape;

namespace vigil {

class BodyProxy;
class Collider;
class PhysicsWorld;

// The world's side of one collider while it is in the world: its Bullet shape, and either a
// place in its body's compound or a collision object of its own (static colliders, triggers,
// character controllers). Made and owned by the Collider; leaving the world is silent here,
// the world sends the exits.
class ColliderProxy {
 public:
  ColliderProxy(PhysicsWorld& world, Collider& collider);
  ~ColliderProxy();
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;

  Collider& collider() const { return *collider_; }
  ObjectId id() const { return id_; }
  PhysicsWorld* world() const { return world_; }
  btCollisionShape* shape() const { return shape_.shape.get(); }
  // The body this collider moves with: its compound's, or the one a trigger follows.
  BodyProxy* attachedBody() const { return owner_.body; }
  btCollisionObject* object() const { return object_.get(); }
  const CollisionOwner& owner() const { return owner_; }
  int layer() const { return layer_; }
  // The velocity of what the collider moves with, at the start of the step.
  Vec3 stepStartVelocity() const;
  // The object of the attached body when that is not the collider's own object (it hears the
  // collider's events too); none otherwise.
  ObjectId bodyObject() const { return bodyObject_; }
  // The hooks overridden by the live components that hear this collider's events, on its
  // object and its body's; looked up once per step (a listener switched on while the step's
  // events go out hears this collider from the next step).
  HookMask listeners(uint64_t step) const {
    return listenersStep_ == step ? listeners_ : lookUpListeners(step);
  }

  // How the world learns that the collider moved: looked at every step (in or following a
  // body, a controller) or told by its object (static). Kept while the collider leaves and
  // joins again, until it takes another place or goes.
  enum class Tracking { None, EveryStep, OnChange };
  Tracking tracking() const { return tracking_; }

  void buildShape();
  // Joins the world as a collision object of its own; `follows` is the body a trigger moves
  // with (null for static colliders and controllers).
  void standAlone(BodyProxy* follows);
  void joinCompound(BodyProxy& body);
  // Out of the world and of any body, keeping the shape.
  void leave();
  // Puts an object of its own where the transform now is; true if the transform had moved.
  bool syncFromTransform();
  bool scaleChanged() const;
  // The world is going away first: leave it for good.
  void detachWorld();

 private:
  // Layers, masks and the trigger flag as the object, collider and world now say.
  void refreshFilter();
  void setBody(BodyProxy* body);
  void track(Tracking how);
  HookMask lookUpListeners(uint64_t step) const;

  PhysicsWorld* world_;
  Collider* collider_;
  ObjectId id_;
  ColliderShape shape_;
  Vec3 builtScale_{1, 1, 1};
  int layer_ = 0;
  bool inCompound_ = false;
  Tracking tracking_ = Tracking::None;
  std::unique_ptr<btCollisionObject> object_;
  CollisionOwner owner_;
  ObjectId bodyObject_;
  mutable uint64_t listenersStep_ = ~uint64_t{0};
  mutable HookMask listeners_ = 0;
  uint64_t seenVersion_ = 0;
  bool moved_ = false;  // a static object that has moved stays awake for its neighbours
};

}  // namespace vigil
