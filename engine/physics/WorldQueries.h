#pragma once

#include <functional>
#include <optional>

#include "math/Types.h"
#include "physics/Pose.h"
#include "physics/QueryFilter.h"
#include "physics/RaycastHit.h"

class btCollisionShape;
class btCollisionWorld;
class btConvexShape;

namespace vigil {

class ColliderProxy;

// Ray, sweep and contact queries against Bullet's world, filtered by layers, triggers and an
// ignored collider or body down to the single collider of a compound. Filters come resolved:
// triggers are Ignore or Collide.
class WorldQueries {
 public:
  using ContactVisitor =
      std::function<void(ColliderProxy& other, Vec3 normalTowardShape, float distance)>;

  explicit WorldQueries(btCollisionWorld& world) : world_(world) {}

  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                    const QueryFilter& filter) const;
  std::optional<RaycastHit> sweep(const btConvexShape& shape, const Pose& from, Vec3 direction,
                                  float maxDistance, const QueryFilter& filter) const;
  // Every contact point between the shape at the pose and the colliders near it.
  void contacts(const btCollisionShape& shape, const Pose& pose, const QueryFilter& filter,
                const ContactVisitor& visit) const;

 private:
  // A finite length for the query, reaching past everything in the world when asked for
  // infinity.
  float reach(Vec3 origin, float maxDistance) const;

  btCollisionWorld& world_;
};

}  // namespace vigil
