#pragma once

#include <btBulletDynamicsCommon.h>

#include "core/Ref.h"
#include "physics/Rigidbody.h"
#include "vehicle/VehicleRaycaster.h"

namespace vigil {

class PhysicsWorld;

// A vehicle controller's Bullet side for one chassis body: the raycast vehicle and its wheel
// rays, stepped as an action of the chassis while attached.
class VehicleRig {
 public:
  VehicleRig(PhysicsWorld& world, Rigidbody& chassis, btRigidBody& body,
             const btRaycastVehicle::btVehicleTuning& tuning);
  ~VehicleRig();
  VehicleRig(const VehicleRig&) = delete;
  VehicleRig& operator=(const VehicleRig&) = delete;

  btRaycastVehicle& vehicle() { return vehicle_; }
  const btRaycastVehicle& vehicle() const { return vehicle_; }
  // Whether this rig was built on that Bullet body.
  bool drives(const btRigidBody& body) const { return body_ == &body; }
  // The chassis drops its actions when its body leaves the world; attach() puts it back.
  bool attached() const;
  void attach();
  void detach();

 private:
  Ref<Rigidbody> chassis_;
  const btRigidBody* body_;
  VehicleRaycaster raycaster_;
  btRaycastVehicle vehicle_;
};

}  // namespace vigil
