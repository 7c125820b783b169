#pragma once

#include <memory>

class btCollisionShape;
class btTriangleMesh;

namespace vigil {

// A collider's Bullet shape with whatever it points into (a mesh shape only references its
// triangles, so they travel together).
struct ColliderShape {
  ColliderShape();
  explicit ColliderShape(std::unique_ptr<btCollisionShape> s);
  ColliderShape(std::unique_ptr<btCollisionShape> s, std::unique_ptr<btTriangleMesh> m);
  ~ColliderShape();
  ColliderShape(ColliderShape&&) noexcept;
  ColliderShape& operator=(ColliderShape&&) noexcept;

  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;
};

}  // namespace vigil
