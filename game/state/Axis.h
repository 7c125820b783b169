#pragma once

namespace vigil::game {

// The on-screen joystick's axis names.
struct Axis {
  static constexpr const char* HORIZONTAL = "Horizontal";
  static constexpr const char* VERTICAL = "Vertical";
};

}  // namespace vigil::game
