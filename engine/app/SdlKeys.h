#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "input/KeyCode.h"

namespace vigil {

// SDL's key codes as the engine's; keys the game never reads have none.
class SdlKeys {
 public:
  static std::optional<KeyCode> toKeyCode(SDL_Keycode key);
};

}  // namespace vigil
