/*
 * Keeps a contact count for each collider the vehicle touches, so that several enters from the
 * same collider reach the camera's Collision() as one impact.
 */
#include "cameras/VehicleCollisionReporter.h"

#include <algorithm>

#include "core/ClassBuilder.h"
#include "physics/Collider.h"
#include "physics/Collision.h"

namespace vigil::game {

void VehicleCollisionReporter::reflect(ClassBuilder& c) {
  c.field("vehicleCamera", &VehicleCollisionReporter::vehicleCamera);
}

// A switched-off vehicle hears no exits, so what it touched then is forgotten.
void VehicleCollisionReporter::onDisable() {
  touches_.clear();
}

VehicleCollisionReporter::Touch* VehicleCollisionReporter::touching(const Collider& other) {
  const auto found = std::find_if(touches_.begin(), touches_.end(),
                                  [&other](const Touch& t) { return t.other.get() == &other; });
  // Points into touches_, so it must be used before the vector is added to or erased from.
  return found == touches_.end() ? nullptr : &*found;
}

void VehicleCollisionReporter::onCollisionEnter(const Collision& collision) {
  Collider& other = collision.collider();
  if (Touch* touch = touching(other)) {
    touch->contacts += 1;
    return;
  }
  // Entries whose collider reference has gone empty can no longer be matched by an exit, so they
  // are dropped before the list grows.
  std::erase_if(touches_, [](const Touch& t) { return !t.other; });
  touches_.push_back({&other, 1});
  if (MyCamera* camera = vehicleCamera.get()) camera->Collision(collision);
}

void VehicleCollisionReporter::onCollisionExit(const Collision& collision) {
  Touch* touch = touching(collision.collider());
  // Two vehicle colliders on one wall count 1, 2 and then 1, 0 on leaving; the entry goes at 0,
  // and the next enter is a new impact.
  if (touch && --touch->contacts == 0) {
    std::erase_if(touches_, [touch](const Touch& t) { return &t == touch; });
  }
}

}  // namespace vigil::game
