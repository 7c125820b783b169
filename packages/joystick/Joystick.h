#pragma once

#include <string_view>

namespace vigil {

// The virtual input layer the game's controls read, the same on desktop and touch screens:
//   axes "Horizontal", "Vertical": the on-screen stick, WASD/arrows, d-pad or left stick;
//   axes "Mouse X", "Mouse Y": a pointer drag that began off the UI, or the right stick;
//   buttons "Jump", "punch", "kick": the on-screen buttons, Space/J/K, or controller A/X/B.
// Axes are raw, -1 to 1 (right and up positive), whichever source is pushed furthest. A button
// reads as down in the frame of its press only, in update and in every fixed step of that frame.
// An unknown name logs one error and reads 0 or false.
class Joystick {
 public:
  // Pointer travel in one frame, in pixels of the 1080-high reference screen, that reads as a
  // full "Mouse X" or "Mouse Y".
  static constexpr float dragUnit = 40;

  static float getAxis(std::string_view name);
  static bool getButtonDown(std::string_view name);
  static bool getButton(std::string_view name);
};

}  // namespace vigil
