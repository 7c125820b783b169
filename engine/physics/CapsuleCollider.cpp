/*
 * Builds a capsule along a chosen axis, as a Bullet shape and as triangles. Both take their
 * measures from scaledSize, and each setter reports the change through shapeChanged so that the
 * shape can follow.
 */
#include "physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "math/Rotation.h"
#include "physics/ShapeTriangles.h"

namespace vigil {

void CapsuleCollider::reflect(ClassBuilder& c) {
  Collider::reflect(c);
  c.field("radius", &CapsuleCollider::radius_)
      .field("height", &CapsuleCollider::height_)
      .field("direction", &CapsuleCollider::direction_,
             {{"X", Direction::X}, {"Y", Direction::Y}, {"Z", Direction::Z}}, "axis");
}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setDirection(Direction direction) {
  direction_ = direction;
  shapeChanged();
}

CapsuleSize CapsuleCollider::scaledSize(Vec3 scale) const {
  // The enum's value doubles as the axis index (X 0, Y 1, Z 2), so its order must stay.
  return CapsuleSize::scaled(radius_, height_, scale, static_cast<int>(direction_), 1e-4f);
}

void CapsuleCollider::appendWorldTriangles(TriangleMesh& out) const {
  const CapsuleSize size = scaledSize(transform().lossyScale());
  Vec3 axis(0, 0, 0);
  axis[static_cast<int>(direction_)] = 1;
  Pose pose = shapePose();
  // The triangles are made for a capsule along Y, so that axis is first turned onto the chosen
  // one, within the object's own rotation.
  pose.rotation = pose.rotation * Rotation::fromToRotation({0, 1, 0}, axis);
  ShapeTriangles::capsule(out, pose, size.radius, size.halfHeight);
}

ColliderShape CapsuleCollider::createShape(Vec3 scale) const {
  const CapsuleSize size = scaledSize(scale);
  // Bullet wants the length without the caps: radius 0.5 and height 2 leave a straight part of 1.
  const float straight = 2 * size.halfHeight;
  switch (direction_) {
    case Direction::X:
      return ColliderShape(std::make_unique<btCapsuleShapeX>(size.radius, straight));
    case Direction::Z:
      return ColliderShape(std::make_unique<btCapsuleShapeZ>(size.radius, straight));
    case Direction::Y:
      break;
  }
  return ColliderShape(std::make_unique<btCapsuleShape>(size.radius, straight));
}

}  // namespace vigil
