#pragma once

#include "core/GameObject.h"
#include "core/Ref.h"

namespace vigil::game {

// Menus reach their panels through scene references; one left empty is a set-up mistake of
// the scene file, skipped rather than brought down on the player.
inline void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace vigil::game
