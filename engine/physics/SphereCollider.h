#pragma once

#include "physics/Collider.h"

namespace vigil {

// A sphere around the centre; a scaled object scales it by its largest axis.
class SphereCollider : public Collider {
 public:
  static void reflect(ClassBuilder& c);

  float radius() const { return radius_; }
  void setRadius(float radius);

  void appendWorldTriangles(TriangleMesh& out) const override;
  ColliderShape createShape(Vec3 scale) const override;

 private:
  float scaledRadius(Vec3 scale) const;

  float radius_ = 0.5f;
};

}  // namespace vigil
