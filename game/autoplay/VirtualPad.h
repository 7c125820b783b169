#pragma once

#include <array>

#include "input/Controller.h"
#include "math/Types.h"

namespace vigil {
class InputSystem;
}

namespace vigil::game {

// The bot's hands: a game controller and a finger, reported as the platform layer reports a
// player's. Every change goes into the input system's queue, so the game sees it from the start
// of the next frame, exactly as a player's input.
class VirtualPad {
 public:
  explicit VirtualPad(InputSystem& input) : input_(input) {}

  // A stick or trigger pushed so far that the game reads `deflection` past the dead zone: -1 to
  // 1 for sticks (right and down positive, as controllers report), 0 to 1 for triggers.
  void setAxis(ControllerAxis axis, float deflection);
  void hold(ControllerButton button, bool down);
  // A press and its release; the input system lets the release follow a frame later.
  void tap(ControllerButton button);
  // A finger put on the screen at `point` and lifted again, as a tap on a button.
  void touch(Vec2 point);
  // Every stick centred, every trigger and button let go.
  void release();

 private:
  InputSystem& input_;
  std::array<float, controllerAxisCount> sent_{};  // raw values as last reported
  std::array<bool, controllerButtonCount> held_{};
};

}  // namespace vigil::game
