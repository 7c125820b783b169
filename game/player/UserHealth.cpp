/*
 * Registers the manager reference, the five display pieces and changeHealth by name, so that
 * bindings to that method still find something to call.
 */
#include "player/UserHealth.h"

#include "core/ClassBuilder.h"

namespace vigil::game {

void UserHealth::reflect(ClassBuilder& c) {
  c.field("gpm", &UserHealth::gpm)
      .field("health1", &UserHealth::health1)
      .field("health2", &UserHealth::health2)
      .field("health3", &UserHealth::health3)
      .field("health4", &UserHealth::health4)
      .field("health5", &UserHealth::health5);
  c.method("changeHealth", &UserHealth::changeHealth);
}

}  // namespace vigil::game
