/*
 * Keeps a collider's settings and passes changes on to the physics world through its proxy.
 * Without a proxy, or once the proxy has lost its world, a setter only stores the value, and
 * enabling the collider is what offers it to the current world.
 */
#include "physics/Collider.h"

#include "core/GameObject.h"
#include "physics/BodyProxy.h"
#include "physics/ColliderProxy.h"
#include "physics/PhysicsWorld.h"

namespace vigil {

Collider::Collider() = default;
Collider::Collider(const Collider&) = default;
Collider::~Collider() = default;

void Collider::reflect(ClassBuilder& c) {
  c.field("isTrigger", &Collider::isTrigger_)
      .field("center", &Collider::center_)
      .field("collisionMask", &Collider::collisionMask_);
}

void Collider::setTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  // Pairs change their kind: the old ones end and new ones begin.
  if (PhysicsWorld* world = proxy_ ? proxy_->world() : nullptr) {
    world->removeCollider(*this);
    world->addCollider(*this);
  }
}

void Collider::setCenter(Vec3 center) {
  // Stored first, because the world reads the new centre through shapePose().
  center_ = center;
  shapeChanged();
}

void Collider::setCollisionMask(uint32_t mask) {
  collisionMask_ = static_cast<int>(mask);
  if (PhysicsWorld* world = proxy_ ? proxy_->world() : nullptr) world->refilter(*this);
}

void Collider::shapeChanged() {
  if (PhysicsWorld* world = proxy_ ? proxy_->world() : nullptr) world->reshape(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  const BodyProxy* body = proxy_ ? proxy_->attachedBody() : nullptr;
  return body ? &body->rigidbody() : nullptr;
}

Pose Collider::shapePose() const {
  const Transform& t = transform();
  // The centre is scaled, then rotated, then offset: centre (0, 1, 0) at scale 2, unrotated at (5,
  // 0, 0), sits at (5, 2, 0).
  return {t.position() + t.rotation() * (center_ * t.lossyScale()), t.rotation()};
}

void Collider::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->addCollider(*this);
}

void Collider::onDisable() {
  if (!proxy_) return;
  if (PhysicsWorld* world = proxy_->world()) {
    world->removeCollider(*this);
  } else {
    // The world went first and detached the proxy, so there is nothing to be removed from.
    proxy_.reset();
  }
}

}  // namespace vigil
