#pragma once

#include <string_view>

#include "input/Controller.h"
#include "input/KeyCode.h"
#include "input/Pointer.h"
#include "math/Types.h"

namespace vigil {

// What behaviours read: the running input system's state of this frame. Without one (a bare
// engine in a test) every key is up, every axis 0 and the pointer idle.
class Input {
 public:
  // "Horizontal" and "Vertical": keyboard (WASD, arrows), d-pad and left stick, smoothed.
  static float getAxis(std::string_view name);
  static float getAxisRaw(std::string_view name);
  static bool getKey(KeyCode key);
  static bool getKeyDown(KeyCode key);
  static bool getKeyUp(KeyCode key);
  static bool getControllerButton(ControllerButton button);
  static bool getControllerButtonDown(ControllerButton button);
  static float getControllerAxis(ControllerAxis axis);
  static const Pointer& pointer();
  static Vec2 screenSize();
};

}  // namespace vigil
