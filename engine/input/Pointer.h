#pragma once

#include "math/Types.h"

namespace vigil {

// The primary pointer: the mouse, or the first finger on a touch screen. Positions are screen
// pixels from the top-left corner, y down.
struct Pointer {
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};  // where the current or last press began
  Vec2 delta{0, 0};          // movement while held during this frame, counted from the press
  bool down = false;         // pressed in this frame
  bool held = false;
  bool up = false;  // released in this frame
};

}  // namespace vigil
