/*
 * Turns the radius and the object's scale into one world radius, used both for the Bullet sphere
 * and for the triangles, so the two agree in size.
 */
#include "physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"
#include "physics/ShapeTriangles.h"

namespace vigil {

void SphereCollider::reflect(ClassBuilder& c) {
  Collider::reflect(c);
  c.field("radius", &SphereCollider::radius_);
}

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

float SphereCollider::scaledRadius(Vec3 scale) const {
  const Vec3 s = glm::abs(scale);
  // Radius 0.5 at scale (1, -3, 2) gives 1.5; the lower bound keeps a zero radius or scale from
  // making an empty shape.
  return std::max(std::abs(radius_) * std::max({s.x, s.y, s.z}), 1e-4f);
}

void SphereCollider::appendWorldTriangles(TriangleMesh& out) const {
  ShapeTriangles::capsule(out, shapePose(), scaledRadius(transform().lossyScale()), 0);
}

ColliderShape SphereCollider::createShape(Vec3 scale) const {
  return ColliderShape(std::make_unique<btSphereShape>(scaledRadius(scale)));
}

}  // namespace vigil
