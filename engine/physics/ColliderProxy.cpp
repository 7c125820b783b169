/*
 * Puts one collider into the Bullet world, either as an object of its own or as part of a body's
 * compound, and takes it out again. Both ways in refresh the filter, record the body and choose
 * how movement is noticed; leave() undoes the placement but keeps shape and tracking. The world's
 * lists hold plain pointers to the proxy, so destruction and detachWorld() must both take it off
 * them while the world pointer is still set.
 */
#include "physics/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "core/GameObject.h"
#include "math/Mathf.h"
#include "physics/BodyProxy.h"
#include "physics/BulletConvert.h"
#include "physics/CharacterController.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"

namespace vigil {

ColliderProxy::ColliderProxy(PhysicsWorld& world, Collider& collider)
    : world_(&world), collider_(&collider), id_(collider.id()) {
  world_->colliders_.push_back(this);
  buildShape();
}

ColliderProxy::~ColliderProxy() {
  // After detachWorld() the lists have been left already or are gone with the world.
  if (!world_) return;
  leave();
  track(Tracking::None);
  std::erase(world_->colliders_, this);
}

Vec3 ColliderProxy::stepStartVelocity() const {
  if (owner_.body) return owner_.body->stepStartVelocity();
  if (collider_->isController()) return static_cast<CharacterController*>(collider_)->velocity();
  return {0, 0, 0};
}

HookMask ColliderProxy::lookUpListeners(uint64_t step) const {
  // Remembering the step makes later calls in the same step return the cached mask.
  listenersStep_ = step;
  listeners_ = collider_->gameObject().liveHooks();
  // An id never names anything but what it was taken from.
  if (const auto* body = static_cast<const GameObject*>(Object::resolve(bodyObject_))) {
    listeners_ |= body->liveHooks();
  }
  return listeners_;
}

void ColliderProxy::buildShape() {
  builtScale_ = collider_->transform().lossyScale();
  // A mirrored object has a negative scale but needs a positive size; builtScale_ keeps the sign
  // so that scaleChanged() compares like with like.
  shape_ = collider_->createShape(glm::abs(builtScale_));
}

bool ColliderProxy::scaleChanged() const {
  return !Mathf::vecEqual(collider_->transform().lossyScale(), builtScale_);
}

void ColliderProxy::refreshFilter() {
  layer_ = collider_->gameObject().layer();
  owner_.layer = layerBit(layer_);
  owner_.queryLayers = owner_.layer;
  owner_.collidesWith = world_->touchMask(layer_, collider_->collisionMask());
  owner_.trigger = collider_->isTrigger();
}

void ColliderProxy::setBody(BodyProxy* body) {
  owner_.body = body;
  const GameObject* holder = body ? &body->rigidbody().gameObject() : nullptr;
  // Left empty when the body sits on the collider's own object, which would otherwise get each
  // event twice.
  bodyObject_ = holder && holder != &collider_->gameObject() ? holder->id() : ObjectId{};
}

void ColliderProxy::track(Tracking how) {
  if (how == tracking_) return;
  // The old registration is dropped before the new one is made, so a proxy is polled or watched
  // but not both.
  if (tracking_ == Tracking::EveryStep) std::erase(world_->polled_, this);
  if (tracking_ == Tracking::OnChange) world_->unwatch(collider_->gameObject());
  tracking_ = how;
  if (how == Tracking::EveryStep) world_->polled_.push_back(this);
  if (how == Tracking::OnChange) world_->watch(collider_->gameObject());
}

void ColliderProxy::standAlone(BodyProxy* follows) {
  refreshFilter();
  owner_.collider = this;
  setBody(follows);
  const bool moving = follows || collider_->isController();
  owner_.motion = moving ? CollisionOwner::Motion::Kinematic : CollisionOwner::Motion::Static;

  object_ = std::make_unique<btCollisionObject>();
  object_->setCollisionShape(shape());
  // Bullet keeps this raw pointer, so owner_ must stay at its address while the object is in the
  // world.
  object_->setUserPointer(&owner_);
  int flags = object_->getCollisionFlags();
  if (owner_.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  object_->setCollisionFlags(flags);
  // A static object sleeps, so Bullet never pairs it with a sleeping body, until it first
  // moves; moving ones stay awake.
  object_->forceActivationState(moving ? DISABLE_DEACTIVATION
                                       : (moved_ ? ACTIVE_TAG : ISLAND_SLEEPING));
  object_->setWorldTransform(toBt(collider_->shapePose()));
  // Records the version just placed, so the next sync does nothing until the transform changes
  // again.
  seenVersion_ = collider_->transform().version();
  world_->bulletWorld().addCollisionObject(object_.get());
  track(moving ? Tracking::EveryStep : Tracking::OnChange);
}

void ColliderProxy::joinCompound(BodyProxy& body) {
  refreshFilter();
  // The compound's object belongs to the body, which finds its colliders by child index instead.
  owner_.collider = nullptr;
  setBody(&body);
  inCompound_ = true;
  body.addCollider(*this);
  track(Tracking::EveryStep);
}

void ColliderProxy::leave() {
  if (inCompound_) {
    inCompound_ = false;
    // This needs owner_.body, so the body is cleared only at the end.
    owner_.body->removeCollider(*this);
  }
  if (object_) {
    world_->bulletWorld().removeCollisionObject(object_.get());
    object_.reset();
  }
  setBody(nullptr);
}

bool ColliderProxy::syncFromTransform() {
  const Transform& t = collider_->transform();
  // A collider in a compound has no object of its own and is not placed here.
  if (!object_ || t.version() == seenVersion_) return false;
  const Pose pose = collider_->shapePose();
  seenVersion_ = t.version();
  object_->setWorldTransform(toBt(pose));
  if (owner_.motion == CollisionOwner::Motion::Static && !moved_) {
    moved_ = true;
    object_->forceActivationState(ACTIVE_TAG);
  }
  // Refreshes the broadphase box at once, so pairs and queries find the object in its new place.
  world_->bulletWorld().updateSingleAabb(object_.get());
  return true;
}

void ColliderProxy::detachWorld() {
  leave();
  track(Tracking::None);
  // Cleared last, since leave() and track() still use the world.
  world_ = nullptr;
}

}  // namespace vigil
