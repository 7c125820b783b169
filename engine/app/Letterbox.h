#pragma once

namespace vigil {

// The part of a window the game is drawn in, in window pixels from the top-left corner.
struct ViewRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

// Keeps the game's picture landscape: a window narrower than 4:3 gets bars above and below, one
// wider than 2.4:1 (the widest monitors) bars at the sides; anything between is used whole.
class Letterbox {
 public:
  static constexpr float kNarrowest = 4.0f / 3.0f;
  static constexpr float kWidest = 12.0f / 5.0f;
  static ViewRect fit(int windowWidth, int windowHeight);
};

}  // namespace vigil
