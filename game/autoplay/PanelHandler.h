#pragma once

#include <optional>
#include <string>
#include <vector>

#include "math/Types.h"

namespace vigil {
class UiSystem;
}

namespace vigil::game {

// The gameplay scene's panels as a player sees them: whether the screen shows the level's
// result, and which button waits for a press, found by its label and pressed at its centre
// when nothing covers it.
class PanelHandler {
 public:
  enum class Result { None, Complete, Failed };

  // Reads what the canvases show now.
  void read(const UiSystem& ui);

  Result result() const { return result_; }
  // Where to press next, if a button waits: the rating prompt is put off, the result panel goes
  // on to the next level (or tries a lost one again) when `keepPlaying`, the briefing is closed.
  std::optional<Vec2> nextPress(bool keepPlaying) const;

 private:
  struct Label {
    std::string text;
    Vec2 centre{0, 0};
  };

  std::optional<Vec2> reachable(const std::string& label) const;

  Result result_ = Result::None;
  std::vector<Label> buttons_;  // buttons a press at their centre reaches, by label
};

}  // namespace vigil::game
