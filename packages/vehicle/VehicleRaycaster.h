#pragma once

#include <BulletDynamics/Vehicle/btVehicleRaycaster.h>

#include "core/Ref.h"
#include "physics/Rigidbody.h"

namespace vigil {

class PhysicsWorld;

// The wheels' rays through the engine's queries: they see the solid colliders the chassis may
// touch, never triggers or the vehicle itself.
class VehicleRaycaster : public btVehicleRaycaster {
 public:
  VehicleRaycaster(PhysicsWorld& world, Rigidbody& chassis) : world_(world), chassis_(&chassis) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override;

 private:
  PhysicsWorld& world_;
  Ref<Rigidbody> chassis_;
};

}  // namespace vigil
