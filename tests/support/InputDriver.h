#pragma once

#include <string_view>

#include "TestApp.h"
#include "input/InputEvent.h"
#include "input/KeyCode.h"
#include "math/Types.h"

namespace vigil::test {

// Plays the part of the player in a test: pushes platform events into the application's input
// and steps frames, so everything goes through the same path as a real mouse, finger or key.
class InputDriver {
 public:
  explicit InputDriver(TestApp& app) : app_(app) {}

  // Clicks the button at `path` where a player would: pointer down at the centre of its
  // rectangle in one frame, up in the next. True when the press landed on that button (so its
  // binding ran on the release); false when the button is missing, has no canvas above it, or
  // the press went elsewhere (inactive, covered, not interactable).
  bool pressButton(std::string_view path);
  // Pointer down at `at` in one frame, up in the next.
  void tap(Vec2 at);
  // Pointer down at `from`, then `frames` frames of equal moves to `to`, then up.
  void drag(Vec2 from, Vec2 to, int frames);
  // Key down in one frame, up in the next.
  void pressKey(KeyCode key);
  // Queues an event for the next frame.
  void push(const InputEvent& event);

 private:
  TestApp& app_;
};

}  // namespace vigil::test
