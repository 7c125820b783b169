#pragma once

#include "input/Controller.h"
#include "input/KeyCode.h"
#include "math/Types.h"

namespace vigil {

// One thing the platform layer saw: a key, the primary pointer (mouse or first touch), a game
// controller, or the screen's size. Pointer positions are screen pixels from the top-left
// corner, y down.
struct InputEvent {
  enum class Type {
    KeyDown,
    KeyUp,
    PointerDown,
    PointerMove,
    PointerUp,
    ControllerButtonDown,
    ControllerButtonUp,
    ControllerAxisMotion,
    ScreenSize,
  };

  Type type = Type::KeyDown;
  KeyCode key = KeyCode::None;
  ControllerButton button = ControllerButton::A;
  ControllerAxis axis = ControllerAxis::LeftX;
  Vec2 position{0, 0};
  float value = 0;  // controller axis, -1 to 1
  int width = 0;    // screen size in pixels
  int height = 0;

  static InputEvent keyDown(KeyCode key);
  static InputEvent keyUp(KeyCode key);
  static InputEvent pointerDown(Vec2 position);
  static InputEvent pointerMove(Vec2 position);
  static InputEvent pointerUp(Vec2 position);
  static InputEvent buttonDown(ControllerButton button);
  static InputEvent buttonUp(ControllerButton button);
  static InputEvent axisMotion(ControllerAxis axis, float value);
  static InputEvent screenSize(int width, int height);

  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

}  // namespace vigil
