/*
 * Moves an upright capsule through the world by queries rather than by forces. Each call to move
 * sweeps the capsule's centre with a CharacterMotion, writes the result to the transform, syncs
 * the proxy and keeps the flags and velocity for later reading.
 */
#include "physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "math/Rotation.h"
#include "physics/ColliderProxy.h"
#include "physics/PhysicsWorld.h"
#include "physics/ShapeTriangles.h"

namespace vigil {

void CharacterController::reflect(ClassBuilder& c) {
  Collider::reflect(c);
  c.field("radius", &CharacterController::radius_)
      .field("height", &CharacterController::height_)
      .field("slopeLimit", &CharacterController::slopeLimit_)
      .field("stepOffset", &CharacterController::stepOffset_)
      .field("skinWidth", &CharacterController::skinWidth_);
}

void CharacterController::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CharacterController::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

CapsuleSize CharacterController::scaledSize(Vec3 scale) const {
  // Axis 1 is Y: height follows the vertical scale, and radius the larger horizontal one.
  return CapsuleSize::scaled(radius_, height_, scale, 1, 1e-3f);
}

// The object's rotation is left out on purpose of the pose, so the capsule stays upright however
// the object turns.
Pose CharacterController::shapePose() const {
  const Transform& t = transform();
  return {t.position() + center() * t.lossyScale(), Rotation::identity()};
}

void CharacterController::appendWorldTriangles(TriangleMesh& out) const {
  const CapsuleSize size = scaledSize(transform().lossyScale());
  ShapeTriangles::capsule(out, shapePose(), size.radius, size.halfHeight);
}

ColliderShape CharacterController::createShape(Vec3 scale) const {
  const CapsuleSize size = scaledSize(scale);
  return ColliderShape(std::make_unique<btCapsuleShape>(size.radius, 2 * size.halfHeight));
}

uint32_t CharacterController::move(Vec3 motion) {
  ColliderProxy* proxy = this->proxy();
  PhysicsWorld* world = proxy ? proxy->world() : nullptr;
  // Outside a world nothing moves, and the flags of the last move are returned.
  if (!world) return flags_;
  Transform& t = transform();
  // The same unrotated offset as in shapePose; it is added for the sweep and taken off again when
  // the transform is written.
  const Vec3 offset = center() * t.lossyScale();
  const Vec3 start = t.position() + offset;

  QueryFilter filter;
  filter.layerMask = collisionMask() & world->layersTouchedBy(gameObject().layer());
  // Without this the sweep would hit the controller's own capsule.
  filter.ignore = this;
  // The cast holds because createShape makes a capsule, which is convex in Bullet.
  CharacterMotion mover(*world, *static_cast<const btConvexShape*>(proxy->shape()), filter,
                        {skinWidth_, slopeLimit_, stepOffset_});
  const CharacterMotion::Result result = mover.move(start, motion);

  t.setPosition(result.position - offset);
  proxy->syncFromTransform();
  flags_ = result.flags;
  const float dt = Time::deltaTime();
  // Measured from the distance covered, not the motion asked for: 0.1 units in 0.02 s is 5 per
  // second, and a blocked move gives zero. A frame of no length also gives zero.
  velocity_ = dt > 0 ? (result.position - start) / dt : Vec3(0, 0, 0);
  return flags_;
}

}  // namespace vigil
