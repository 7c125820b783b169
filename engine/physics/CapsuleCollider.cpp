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

CapsuleCollider::Size CapsuleCollider::scaledSize(Vec3 scale) const {
  const Vec3 s = glm::abs(scale);
  const int axis = static_cast<int>(direction_);
  const float along = s[axis];
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float radius = std::max(std::abs(radius_) * across, 1e-4f);
  return {radius, std::max(std::abs(height_) * along - 2 * radius, 0.0f) / 2};
}

void CapsuleCollider::appendWorldTriangles(TriangleMesh& out) const {
  const Size size = scaledSize(transform().lossyScale());
  Vec3 axis(0, 0, 0);
  axis[static_cast<int>(direction_)] = 1;
  Pose pose = shapePose();
  pose.rotation = pose.rotation * Rotation::fromToRotation({0, 1, 0}, axis);
  ShapeTriangles::capsule(out, pose, size.radius, size.halfHeight);
}

ColliderShape CapsuleCollider::createShape(Vec3 scale) const {
  const Size size = scaledSize(scale);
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
