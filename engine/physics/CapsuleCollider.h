#pragma once

#include "physics/CapsuleSize.h"
#include "physics/Collider.h"

namespace vigil {

// A capsule around the centre along one of the object's axes: `height` from end to end, caps
// included, and `radius`.
class CapsuleCollider : public Collider {
 public:
  enum class Direction { X, Y, Z };

  static void reflect(ClassBuilder& c);

  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  Direction direction() const { return direction_; }
  void setDirection(Direction direction);

  void appendWorldTriangles(TriangleMesh& out) const override;
  ColliderShape createShape(Vec3 scale) const override;

 private:
  CapsuleSize scaledSize(Vec3 scale) const;

  float radius_ = 0.5f;
  float height_ = 2;
  Direction direction_ = Direction::Y;
};

}  // namespace vigil
