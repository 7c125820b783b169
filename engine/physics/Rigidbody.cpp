/*
 * Keeps a body's settings in plain fields and passes velocities, forces and actions on to the
 * Bullet body held by proxy_. A setter writes its field first and then reports through
 * settingsChanged(), so the world finds the new value in place. Forces go through ready(), which
 * rebuilds a dirty proxy before they read its mass, while velocities and poses use the Bullet body
 * as it stands. Without a proxy the settings are still stored, but velocities, forces and actions
 * are dropped.
 */
#include "physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "core/GameObject.h"
#include "math/Mathf.h"
#include "physics/BodyProxy.h"
#include "physics/BulletConvert.h"
#include "physics/PhysicsWorld.h"

namespace vigil {

Rigidbody::Rigidbody() = default;
// Copies the settings but not the body: copying an Unshared leaves proxy_ empty, so the copy gets
// a body of its own when it is enabled.
Rigidbody::Rigidbody(const Rigidbody&) = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::reflect(ClassBuilder& c) {
  c.field("mass", &Rigidbody::mass_)
      .field("isKinematic", &Rigidbody::isKinematic_)
      .field("useGravity", &Rigidbody::useGravity_)
      .field("drag", &Rigidbody::drag_)
      .field("angularDrag", &Rigidbody::angularDrag_)
      .field("freezeRotation", &Rigidbody::freezeRotation_);
}

void Rigidbody::settingsChanged() {
  if (PhysicsWorld* world = proxy_ ? proxy_->world() : nullptr) world->bodySettingsChanged(*proxy_);
}

void Rigidbody::setMass(float mass) {
  mass_ = mass;
  settingsChanged();
}

void Rigidbody::setKinematic(bool kinematic) {
  // Setting the same value again must return here, since the lines below would stop a moving body.
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  // Either way the body starts its new life at rest.
  setVelocity({0, 0, 0});
  setAngularVelocity({0, 0, 0});
  settingsChanged();
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  settingsChanged();
}

void Rigidbody::setDrag(float drag) {
  drag_ = drag;
  settingsChanged();
}

void Rigidbody::setAngularDrag(float drag) {
  angularDrag_ = drag;
  settingsChanged();
}

void Rigidbody::setFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (freeze) setAngularVelocity({0, 0, 0});
  settingsChanged();
}

btRigidBody* Rigidbody::ready() const {
  if (!proxy_) return nullptr;
  // The rebuild happens here on demand, so a force applied between a settings change and the next
  // step already acts on the new mass.
  if (proxy_->dirty()) proxy_->rebuild();
  return &proxy_->body();
}

btRigidBody* Rigidbody::nativeBody() const {
  return ready();
}

Vec3 Rigidbody::velocity() const {
  return proxy_ ? toVec3(proxy_->body().getLinearVelocity()) : Vec3(0, 0, 0);
}

void Rigidbody::setVelocity(Vec3 velocity) {
  if (!proxy_) return;
  proxy_->body().setLinearVelocity(toBt(velocity));
  proxy_->body().activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  // Bullet works in radians per second, so this getter and its setter convert on the way out and
  // in.
  return proxy_ ? toVec3(proxy_->body().getAngularVelocity()) * Mathf::Rad2Deg : Vec3(0, 0, 0);
}

void Rigidbody::setAngularVelocity(Vec3 degreesPerSecond) {
  if (!proxy_) return;
  proxy_->body().setAngularVelocity(toBt(degreesPerSecond * Mathf::Deg2Rad));
  proxy_->body().activate(true);
}

Vec3 Rigidbody::position() const {
  return proxy_ ? toVec3(proxy_->body().getWorldTransform().getOrigin()) : transform().position();
}

Quat Rigidbody::rotation() const {
  return proxy_ ? toQuat(proxy_->body().getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  btRigidBody* ready = this->ready();
  if (!ready || isKinematic_) return;
  btRigidBody& body = *ready;
  // Bullet stores the inverse mass, with 0 for a body that forces cannot move; the mass then
  // counts as 0 and the two mass-independent modes add nothing. With mass 2, a VelocityChange of 3
  // becomes an impulse of 6, which Bullet multiplies by 0.5 to give 3 again.
  const float mass = body.getInvMass() > 0 ? 1 / body.getInvMass() : 0;
  switch (mode) {
    case ForceMode::Force:
      body.applyCentralForce(toBt(force));
      break;
    case ForceMode::Acceleration:
      body.applyCentralForce(toBt(force * mass));
      break;
    case ForceMode::Impulse:
      body.applyCentralImpulse(toBt(force));
      break;
    case ForceMode::VelocityChange:
      body.applyCentralImpulse(toBt(force * mass));
      break;
  }
  body.activate(true);
}

void Rigidbody::addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  btRigidBody* ready = this->ready();
  if (!ready || isKinematic_) return;
  btRigidBody& body = *ready;
  const float mass = body.getInvMass() > 0 ? 1 / body.getInvMass() : 0;
  // Bullet wants the point of application relative to the centre of mass, in world axes; the
  // longer this arm is across the force, the more the body spins.
  const btVector3 arm = toBt(position) - body.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      body.applyForce(toBt(force), arm);
      break;
    case ForceMode::Acceleration:
      body.applyForce(toBt(force * mass), arm);
      break;
    case ForceMode::Impulse:
      body.applyImpulse(toBt(force), arm);
      break;
    case ForceMode::VelocityChange:
      body.applyImpulse(toBt(force * mass), arm);
      break;
  }
  body.activate(true);
}

void Rigidbody::addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  btRigidBody* body = ready();
  if (!body || isKinematic_) return;
  btVector3 lo;
  btVector3 hi;
  body->getAabb(lo, hi);
  // An explosion inside the bounds is its own nearest point, so the distance is 0 and the push has
  // full force.
  const Vec3 nearest = glm::clamp(position, toVec3(lo), toVec3(hi));
  const float distance = glm::length(nearest - position);
  if (radius > 0 && distance > radius) return;
  // With radius 10 and distance 4 the factor is 1 - 0.4 = 0.6.
  const float falloff = radius > 0 ? 1 - distance / radius : 1;
  const Vec3 centre = toVec3(body->getCenterOfMassPosition());
  Vec3 away = centre - (position - Vec3(0, upwardsModifier, 0));
  // When the lowered explosion point lies on the body's centre there is no direction to normalize,
  // so the push goes straight up.
  away = glm::dot(away, away) > 1e-12f ? glm::normalize(away) : Vec3(0, 1, 0);
  addForce(away * (force * falloff), mode);
}

void Rigidbody::addAction(btActionInterface& action) {
  if (proxy_) proxy_->addAction(action);
}

void Rigidbody::removeAction(btActionInterface& action) {
  if (proxy_) proxy_->removeAction(action);
}

bool Rigidbody::hasAction(const btActionInterface& action) const {
  return proxy_ && proxy_->hasAction(action);
}

void Rigidbody::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->addBody(*this);
}

void Rigidbody::onDisable() {
  if (!proxy_) return;
  // A proxy whose world is gone has nothing to be removed from, so it is simply destroyed.
  if (PhysicsWorld* world = proxy_->world()) {
    world->removeBody(*this);
  } else {
    proxy_.reset();
  }
}

}  // namespace vigil
