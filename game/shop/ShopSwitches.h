#pragma once

#include "core/GameObject.h"
#include "core/Ref.h"

namespace vigil::game {

// The shop's screens reach their widgets through references set in the scene file; a missing
// one is a mistake of that file and is skipped rather than bringing the game down.
inline void show(const Ref<GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

}  // namespace vigil::game
