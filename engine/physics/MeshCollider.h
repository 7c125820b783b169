#pragma once

#include <vector>

#include "physics/Collider.h"

namespace vigil {

// Triangles in the object's frame (three vertex indices each), for static level geometry: a
// mesh never moves with a body.
class MeshCollider : public Collider {
 public:
  static void reflect(ClassBuilder& c);

  void setMesh(const TriangleMesh& mesh);
  TriangleMesh mesh() const;

  void appendWorldTriangles(TriangleMesh& out) const override;
  ColliderShape createShape(Vec3 scale) const override;
  bool isConcave() const override { return true; }

 private:
  // The triangles whose indices all name a vertex.
  std::vector<int> validTriangles() const;

  std::vector<Vec3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace vigil
