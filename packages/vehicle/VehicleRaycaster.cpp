/*
 * Answers Bullet's wheel ray with a query of the engine's physics world and translates the hit
 * back into Bullet's result; null means the wheel touches nothing.
 */
#include "vehicle/VehicleRaycaster.h"

#include "core/GameObject.h"
#include "physics/BulletConvert.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"

namespace vigil {

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
  Rigidbody* chassis = chassis_.get();
  if (!chassis) return nullptr;
  const Vec3 start = toVec3(from);
  const Vec3 ray = toVec3(to) - start;
  const float length = glm::length(ray);
  // Also keeps the division for the hit fraction below from dividing by zero.
  if (length <= 0) return nullptr;
  QueryFilter filter;
  filter.layerMask = world_.layersTouchedBy(chassis->gameObject().layer());
  filter.triggers = QueryTriggers::Ignore;
  filter.ignore = chassis;
  const auto hit = world_.raycast(start, ray, length, filter);
  if (!hit) return nullptr;
  result.m_hitPointInWorld = toBt(hit->point);
  result.m_hitNormalInWorld = toBt(hit->normal);
  // Bullet wants the share of the ray, not a distance: a hit 0.3 along a ray of 0.6 gives 0.5.
  result.m_distFraction = hit->distance / length;
  // Bullet only asks whether something was hit; it drives on everything as on fixed ground.
  return hit->collider;
}

}  // namespace vigil
