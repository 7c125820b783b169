#include "cameras/VehicleCollisionReporter.h"

#include "core/ClassBuilder.h"
#include "physics/Collision.h"

namespace vigil::game {

void VehicleCollisionReporter::reflect(ClassBuilder& c) {
  c.field("vehicleCamera", &VehicleCollisionReporter::vehicleCamera);
}

void VehicleCollisionReporter::onCollisionEnter(const Collision& collision) {
  if (MyCamera* camera = vehicleCamera.get()) camera->Collision(collision);
}

}  // namespace vigil::game
