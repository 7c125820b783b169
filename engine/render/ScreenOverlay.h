#pragma once

#include <functional>
#include <string>
#include <vector>

#include "math/Color.h"
#include "math/Types.h"
#include "ui/Rect.h"
#include "ui/Text.h"

namespace vigil {

// What other modules draw over the UI canvases, in the picture's pixels (origin top-left, y
// down), in the canvas's style: filled rectangles, sprites and texts. A module adds a named
// painter; the renderer calls every painter once a frame, in the order they were added, and
// draws what they added above every canvas and below the F1 overlay. Nothing here needs a
// renderer, so headless runs can keep painters and tests can read what they draw.
class ScreenOverlay {
 public:
  struct Shape {
    enum class Kind { Fill, Sprite, Text };
    Kind kind = Kind::Fill;
    Rect rect;
    Color color;
    float rounding = 0;  // fills: corner radius in pixels
    std::string name;    // sprites: the sprite's name; texts: the text
    float pixels = 0;    // texts: the font size
    TextAlignment alignment = TextAlignment::Center;
  };
  using Painter = std::function<void(ScreenOverlay&)>;

  // The process's one overlay, which the renderer draws; a painter goes with the module that
  // added it.
  static ScreenOverlay& global();

  // A second painter of the same name replaces the first.
  void addPainter(std::string name, Painter painter);
  void removePainter(const std::string& name);

  // The picture being painted, in pixels.
  Vec2 size() const { return size_; }
  void fill(const Rect& rect, Color color, float rounding = 0);
  // One of SpritePainter's shapes; another name draws the rectangle.
  void sprite(std::string name, const Rect& rect, Color color);
  // Broken at newlines, wrapped at the box's width and aligned in it, as a UI text.
  void text(std::string text, const Rect& box, float pixels, Color color,
            TextAlignment alignment = TextAlignment::Center);

  // Runs every painter for a picture of `size` and returns what they drew, in drawing order.
  const std::vector<Shape>& collect(Vec2 size);
  const std::vector<Shape>& shapes() const { return shapes_; }

 private:
  struct Entry {
    std::string name;
    Painter painter;
  };

  std::vector<Entry> painters_;
  std::vector<Shape> shapes_;
  Vec2 size_{0, 0};
};

}  // namespace vigil
