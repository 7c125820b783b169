#include "autoplay/PanelHandler.h"

#include <array>

#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/UiSystem.h"

namespace vigil::game {
namespace {

// The scene's words for the endings and for the buttons the bot presses.
constexpr const char* completeTitle = "MISSION COMPLETE";
constexpr const char* failedTitle = "MISSION FAILED";
constexpr const char* laterLabel = "LATER";
constexpr const char* okLabel = "OK";
// In the order a player would go on: the next level, the lost level again, the last level again
// (the last of all has no next).
constexpr std::array<const char*, 3> goOnLabels = {"NEXT MISSION", "TRY AGAIN", "REPLAY"};

bool within(const GameObject* object, const GameObject& ancestor) {
  for (; object; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

}  // namespace

void PanelHandler::read(const UiSystem& ui) {
  result_ = Result::None;
  buttons_.clear();
  for (const Canvas* canvas : ui.canvases()) {
    std::vector<Widget> widgets;
    canvas->forEachWidget([&](const Widget& w) { widgets.push_back(w); });
    for (const Widget& w : widgets) {
      if (w.text && w.text->text() == completeTitle) result_ = Result::Complete;
      if (w.text && w.text->text() == failedTitle) result_ = Result::Failed;
      if (!w.button) continue;
      const Vec2 centre = w.rect.center();
      if (ui.hitTest(centre).target != w.target) continue;  // covered or not interactable
      for (const Widget& label : widgets) {
        if (label.text && within(label.object, *w.object)) {
          buttons_.push_back({label.text->text(), centre});
        }
      }
    }
  }
}

std::optional<Vec2> PanelHandler::nextPress(bool keepPlaying) const {
  if (auto later = reachable(laterLabel)) return later;
  if (keepPlaying && result_ != Result::None) {
    for (const char* label : goOnLabels) {
      if (auto at = reachable(label)) return at;
    }
  }
  return reachable(okLabel);
}

std::optional<Vec2> PanelHandler::reachable(const std::string& label) const {
  for (const Label& b : buttons_) {
    if (b.text == label) return b.centre;
  }
  return std::nullopt;
}

}  // namespace vigil::game
