#pragma once

#include <optional>
#include <string_view>

namespace vigil {

// Game controller buttons and axes, numbered as SDL's game-controller mapping numbers them, so
// the platform layer passes its ids straight through. Every connected controller feeds the same
// state.
enum class ControllerButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Misc1,
  Paddle1,
  Paddle2,
  Paddle3,
  Paddle4,
  Touchpad,
  Count
};

// Sticks read -1 (left, up) to 1 (right, down), as SDL reports them; triggers 0 to 1.
enum class ControllerAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

inline constexpr size_t controllerButtonCount = static_cast<size_t>(ControllerButton::Count);
inline constexpr size_t controllerAxisCount = static_cast<size_t>(ControllerAxis::Count);

const char* toString(ControllerButton button);
const char* toString(ControllerAxis axis);
std::optional<ControllerButton> controllerButtonNamed(std::string_view name);
std::optional<ControllerAxis> controllerAxisNamed(std::string_view name);

}  // namespace vigil
