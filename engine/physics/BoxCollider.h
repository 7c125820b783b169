#pragma once

#include "physics/Collider.h"

namespace vigil {

// A box of `size` (full edge lengths) around the centre, turned with its object.
class BoxCollider : public Collider {
 public:
  static void reflect(ClassBuilder& c);

  Vec3 size() const { return size_; }
  void setSize(Vec3 size);

  void appendWorldTriangles(TriangleMesh& out) const override;
  ColliderShape createShape(Vec3 scale) const override;

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace vigil
