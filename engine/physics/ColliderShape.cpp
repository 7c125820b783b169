/*
 * Defines the special members here, where the Bullet types are complete, because the unique_ptr
 * members cannot delete types that are only forward declared.
 */
#include "physics/ColliderShape.h"

#include <btBulletCollisionCommon.h>

namespace vigil {

ColliderShape::ColliderShape() = default;
ColliderShape::ColliderShape(std::unique_ptr<btCollisionShape> s) : shape(std::move(s)) {}
ColliderShape::ColliderShape(std::unique_ptr<btCollisionShape> s, std::unique_ptr<btTriangleMesh> m)
    : shape(std::move(s)), mesh(std::move(m)) {}
ColliderShape::~ColliderShape() = default;
ColliderShape::ColliderShape(ColliderShape&&) noexcept = default;
ColliderShape& ColliderShape::operator=(ColliderShape&&) noexcept = default;

}  // namespace vigil
