/*
 * Keeps one Bullet rigid body in step with its Rigidbody, its colliders and its transform. Changes
 * to the collider list only release the body and mark it dirty; rebuild then puts shape, masks,
 * mass and flags together and returns it to the Bullet world. Between rebuilds, poses flow both
 * ways: syncFromTransform pushes an outside change of the transform to Bullet, and
 * writeToTransform brings back what the simulation did. The transform version in seenVersion_
 * keeps the two from answering each other.
 */
#include "physics/BodyProxy.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "math/Mathf.h"
#include "physics/BulletConvert.h"
#include "physics/Collider.h"
#include "physics/ColliderProxy.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"

namespace vigil {
namespace {

// Bullet treats a mass of zero as immovable, so a dynamic body must stay above it.
constexpr float MinMass = 1e-4f;

// The position may be off by up to 1e-5 and the rotation by about 0.16 degrees. The absolute value
// is taken because q and -q are the same rotation.
bool isIdentity(const Pose& p) {
  return glm::dot(p.position, p.position) < 1e-10f && std::abs(p.rotation.w) > 1 - 1e-6f;
}

Pose poseOf(const Transform& t) {
  return {t.position(), t.rotation()};
}

// Bullet damps by a fraction per second, v *= (1 - d)^dt; drag asks for v *= exp(-drag dt).
float dampingFor(float drag) {
  // Drag 1 gives d = 0.632; after half a second (1 - d)^0.5 = 0.607, which is exp(-0.5). Negative
  // drag counts as none.
  return 1 - std::exp(-std::max(drag, 0.0f));
}

}  // namespace

// The body starts with the empty shape and outside the Bullet world; as dirty_ begins true, the
// first rebuild puts it in.
BodyProxy::BodyProxy(PhysicsWorld& world, Rigidbody& rigidbody)
    : world_(&world),
      rigidbody_(&rigidbody),
      id_(rigidbody.id()),
      empty_(std::make_unique<btEmptyShape>()) {
  body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(
      std::max(rigidbody.mass(), MinMass), nullptr, empty_.get()));
  body_->setUserPointer(&owner_);
  owner_.body = this;
  const Transform& t = rigidbody.transform();
  const btTransform pose = toBt(poseOf(t));
  // Read after the pose, because reading the pose can settle the transform and change its version.
  seenVersion_ = t.version();
  body_->setWorldTransform(pose);
  body_->setInterpolationWorldTransform(pose);
  world_->bodies_.push_back(this);
}

// After detachWorld there is no world left to unregister from, so nothing is done.
BodyProxy::~BodyProxy() {
  if (!world_) return;
  // Colliders still attached (when the world ends without hooks) must not keep pointing here.
  for (ColliderProxy* c : world_->colliders_) {
    if (c->attachedBody() == this) c->leave();
  }
  removeFromWorld();
  for (btActionInterface* action : actions_) world_->bulletWorld().removeAction(action);
  std::erase(world_->bodies_, this);
}

void BodyProxy::addCollider(ColliderProxy& collider) {
  release();
  colliders_.push_back(&collider);
}

void BodyProxy::removeCollider(ColliderProxy& collider) {
  release();
  std::erase(colliders_, &collider);
}

// The order matters: the body leaves the Bullet world first, then points at the empty shape, and
// only then is the compound freed, so that Bullet never holds a freed shape.
void BodyProxy::release() {
  removeFromWorld();
  body_->setCollisionShape(empty_.get());
  compound_.reset();
  dirty_ = true;
  world_->bodiesChanged_ = true;
}

void BodyProxy::rebuild() {
  release();
  const Rigidbody& rb = *rigidbody_;
  const Transform& t = rigidbody_->transform();
  // Collider poses are in world space; multiplying by this inverse makes them relative to the
  // body.
  const Pose inverseBody = poseOf(t).inverse();
  builtScale_ = t.lossyScale();

  btCollisionShape* shape = empty_.get();
  if (colliders_.size() == 1 && isIdentity(inverseBody * colliders_[0]->collider().shapePose())) {
    shape = colliders_[0]->shape();
  } else if (!colliders_.empty()) {
    compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(colliders_.size()));
    for (ColliderProxy* c : colliders_) {
      // Children go in by the order of colliders_, which colliderAt relies on to turn a child
      // index back into a collider.
      compound_->addChildShape(toBt(inverseBody * c->collider().shapePose()), c->shape());
    }
    shape = compound_.get();
  }
  body_->setCollisionShape(shape);

  layer_ = rb.gameObject().layer();
  owner_.layer = layerBit(layer_);
  // The masks of all colliders are joined, so the body collides with a layer if any one of them
  // does, within what the world allows for the body's own layer. A body without colliders starts
  // from every layer.
  uint32_t masks = colliders_.empty() ? AllLayers : 0;
  owner_.queryLayers = 0;
  for (ColliderProxy* c : colliders_) {
    masks |= c->collider().collisionMask();
    owner_.queryLayers |= c->owner().layer;
  }
  owner_.collidesWith = masks & world_->layersTouchedBy(layer_);

  // Read before setMassProps, which marks a body of zero mass as static; writing these flags back
  // afterwards drops that mark from a kinematic body.
  int flags = body_->getCollisionFlags();
  if (rb.isKinematic()) {
    owner_.motion = CollisionOwner::Motion::Kinematic;
    body_->setMassProps(0, btVector3(0, 0, 0));
    body_->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // Bullet derives a kinematic body's velocity from where it was to where it is.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
  } else {
    owner_.motion = CollisionOwner::Motion::Dynamic;
    const float mass = std::max(rb.mass(), MinMass);
    btVector3 inertia(mass / 6, mass / 6, mass / 6);  // a unit cube's, for a body of no shape
    if (!colliders_.empty()) shape->calculateLocalInertia(mass, inertia);
    body_->setMassProps(mass, inertia);
    body_->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  }
  // The world-space inertia is derived from the mass properties just set, so it has to follow
  // them.
  body_->updateInertiaTensor();
  const btScalar free = rb.freezeRotation() ? 0 : 1;
  body_->setAngularFactor(btVector3(free, free, free));
  body_->setDamping(dampingFor(rb.drag()), dampingFor(rb.angularDrag()));
  const bool gravity = rb.useGravity() && !rb.isKinematic();
  body_->setFlags(gravity ? body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                          : body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Bullet stores gravity as a force, acceleration times mass, so this must come after the mass is
  // set.
  body_->setGravity(gravity ? toBt(world_->gravity()) : btVector3(0, 0, 0));
  // Bullet picks the default collision filter from the static and kinematic flags at the moment of
  // adding, so the flags must be final by now.
  addToWorld();
  dirty_ = false;
}

void BodyProxy::addToWorld() {
  if (inWorld_) return;
  world_->bulletWorld().addRigidBody(body_.get());
  // Adding a body of no mass puts it to sleep; a kinematic one must stay awake to move.
  body_->forceActivationState(isDynamic() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
  body_->setDeactivationTime(0);
  inWorld_ = true;
}

void BodyProxy::removeFromWorld() {
  if (!inWorld_) return;
  world_->bulletWorld().removeRigidBody(body_.get());
  inWorld_ = false;
}

// An unchanged version means nobody moved the transform since the last sync or write-back.
bool BodyProxy::syncFromTransform() {
  Transform& t = rigidbody_->transform();
  if (t.version() == seenVersion_) return false;
  const btTransform pose = toBt(poseOf(t));
  seenVersion_ = t.version();
  body_->setWorldTransform(pose);
  // A kinematic body keeps its old interpolation pose, from which Bullet works out its velocity.
  // For a dynamic one both poses jump together, so the teleport adds no speed, and it is woken.
  if (isDynamic()) {
    body_->setInterpolationWorldTransform(pose);
    body_->activate(true);
  }
  // Refreshes the bounds now, so that queries before the next step find the body in its new place.
  if (inWorld_) world_->bulletWorld().updateSingleAabb(body_.get());
  return true;
}

// Scale is baked into the shapes when they are created, so a new pose alone cannot bring it
// across.
bool BodyProxy::scaleChanged() const {
  return !Mathf::vecEqual(rigidbody_->transform().lossyScale(), builtScale_);
}

void BodyProxy::writeToTransform() {
  // A kinematic body is led by its transform, and a sleeping one has not moved.
  if (!isDynamic() || !body_->isActive()) return;
  const Pose pose = toPose(body_->getWorldTransform());
  Transform& t = rigidbody_->transform();
  t.setPositionAndRotation(pose.position, pose.rotation);
  // Reading the pose settles the transform, so that the next change to it shows as a new version.
  (void)t.position();
  // Marks the write as seen; otherwise the next syncFromTransform would take it for a teleport and
  // wake the body.
  seenVersion_ = t.version();
}

void BodyProxy::saveStepStartVelocity() {
  stepStartVelocity_ = toVec3(body_->getLinearVelocity());
}

void BodyProxy::addAction(btActionInterface& action) {
  if (hasAction(action)) return;
  actions_.push_back(&action);
  world_->bulletWorld().addAction(&action);
}

void BodyProxy::removeAction(btActionInterface& action) {
  if (!hasAction(action)) return;
  std::erase(actions_, &action);
  world_->bulletWorld().removeAction(&action);
}

bool BodyProxy::hasAction(const btActionInterface& action) const {
  return std::find(actions_.begin(), actions_.end(), &action) != actions_.end();
}

// Unlike the destructor, this leaves the world's own list of bodies as it is. It must run while
// the Bullet world still exists.
void BodyProxy::detachWorld() {
  removeFromWorld();
  for (btActionInterface* action : actions_) world_->bulletWorld().removeAction(action);
  actions_.clear();
  colliders_.clear();
  world_ = nullptr;
}

}  // namespace vigil
