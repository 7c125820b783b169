/*
 * Turns a size and a scale into a Bullet box for collision and into triangles for surface
 * gathering. Both go through halfExtents, so the two agree.
 */
#include "physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "core/GameObject.h"
#include "physics/BulletConvert.h"
#include "physics/ShapeTriangles.h"

namespace vigil {
namespace {

constexpr float MinHalfExtent = 1e-4f;
// Bullet keeps a margin inside boxes; thin boxes get a thinner one so they keep their size.
constexpr float Margin = 0.04f;

Vec3 halfExtents(Vec3 size, Vec3 scale) {
  // A mirrored (negative) scale gives the same box, and a flat side is kept slightly above zero.
  return glm::max(glm::abs(size * scale) * 0.5f, Vec3(MinHalfExtent));
}

}  // namespace

void BoxCollider::reflect(ClassBuilder& c) {
  Collider::reflect(c);
  c.field("size", &BoxCollider::size_);
}

void BoxCollider::setSize(Vec3 size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider::appendWorldTriangles(TriangleMesh& out) const {
  ShapeTriangles::box(out, shapePose(), halfExtents(size_, transform().lossyScale()));
}

ColliderShape BoxCollider::createShape(Vec3 scale) const {
  const Vec3 half = halfExtents(size_, scale);
  auto box = std::make_unique<btBoxShape>(toBt(half));
  // Half extents of 1, 0.05 and 1 give a margin of 0.01 in place of 0.04.
  box->setMargin(std::min(Margin, 0.2f * std::min({half.x, half.y, half.z})));
  return ColliderShape(std::move(box));
}

}  // namespace vigil
