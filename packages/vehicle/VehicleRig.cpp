/*
 * Ties a Bullet raycast vehicle to its chassis, whose action list decides whether it is stepped;
 * once the chassis is gone, attaching and detaching do nothing.
 */
#include "vehicle/VehicleRig.h"

namespace vigil {

VehicleRig::VehicleRig(PhysicsWorld& world, Rigidbody& chassis, btRigidBody& body,
                       const btRaycastVehicle::btVehicleTuning& tuning)
    : chassis_(&chassis),
      body_(&body),
      raycaster_(world, chassis),
      vehicle_(tuning, &body, &raycaster_) {
  // x right, y up, z forward, as the engine has it.
  vehicle_.setCoordinateSystem(0, 1, 2);
}

// Detaches first because the chassis must not keep an action whose vehicle_ is about to be
// destroyed.
VehicleRig::~VehicleRig() {
  detach();
}

bool VehicleRig::attached() const {
  const Rigidbody* chassis = chassis_.get();
  return chassis && chassis->hasAction(vehicle_);
}

void VehicleRig::attach() {
  if (Rigidbody* chassis = chassis_.get()) chassis->addAction(vehicle_);
}

void VehicleRig::detach() {
  if (Rigidbody* chassis = chassis_.get()) chassis->removeAction(vehicle_);
}

}  // namespace vigil
