/*
 * Collects screen shapes from named painters. collect() empties the list, stores the size and runs
 * the painters in the order they were added; they call fill(), sprite() and text(), which append
 * to that same list.
 */
#include "render/ScreenOverlay.h"

#include <algorithm>

namespace vigil {

ScreenOverlay& ScreenOverlay::global() {
  static ScreenOverlay overlay;
  return overlay;
}

void ScreenOverlay::addPainter(std::string name, Painter painter) {
  // Adding a name again replaces its painter and moves it to the end, so it then paints last.
  removePainter(name);
  painters_.push_back({std::move(name), std::move(painter)});
}

void ScreenOverlay::removePainter(const std::string& name) {
  std::erase_if(painters_, [&name](const Entry& e) { return e.name == name; });
}

void ScreenOverlay::fill(const Rect& rect, Color color, float rounding) {
  Shape s;
  s.kind = Shape::Kind::Fill;
  s.rect = rect;
  s.color = color;
  s.rounding = rounding;
  shapes_.push_back(std::move(s));
}

void ScreenOverlay::sprite(std::string name, const Rect& rect, Color color) {
  Shape s;
  s.kind = Shape::Kind::Sprite;
  s.rect = rect;
  s.color = color;
  s.name = std::move(name);
  shapes_.push_back(std::move(s));
}

void ScreenOverlay::text(std::string text, const Rect& box, float pixels, Color color,
                         TextAlignment alignment) {
  Shape s;
  s.kind = Shape::Kind::Text;
  s.rect = box;
  s.color = color;
  s.name = std::move(text);
  s.pixels = pixels;
  s.alignment = alignment;
  shapes_.push_back(std::move(s));
}

const std::vector<ScreenOverlay::Shape>& ScreenOverlay::collect(Vec2 size) {
  shapes_.clear();
  size_ = size;
  // A painter must not add or remove painters while it runs: that would invalidate this iteration.
  for (const Entry& e : painters_) {
    if (e.painter) e.painter(*this);
  }
  return shapes_;
}

}  // namespace vigil
