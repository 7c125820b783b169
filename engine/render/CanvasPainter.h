#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "render/ScreenOverlay.h"

struct ImDrawList;

namespace vigil {

class ImGuiLayer;
class Text;
class UiSystem;
struct Widget;

// Draws the UI canvases onto ImGui's bottom draw list (under the debug overlay), in the UI
// system's order: images as filled rectangles or sprites, buttons darkened while pressed and
// faded while not interactable, sliders as a track with a fill in the image's colour, and texts
// wrapped to their rectangles, aligned, in the UI font at their canvas-scaled size. Screen
// overlays' shapes are drawn the same way, in the picture's pixels.
class CanvasPainter {
 public:
  explicit CanvasPainter(const ImGuiLayer& fonts) : fonts_(fonts) {}
  void paint(const UiSystem& ui);
  void paint(const std::vector<ScreenOverlay::Shape>& shapes);

 private:
  void paintWidget(ImDrawList& list, const Widget& w);
  // An unknown sprite draws the rectangle and is reported once, naming `who` asked for it.
  void paintSprite(ImDrawList& list, const std::string& sprite, const Rect& rect, unsigned color,
                   const std::string& who);
  void paintText(ImDrawList& list, const Widget& w, const Text& text);
  void paintText(ImDrawList& list, const std::string& text, const Rect& rect, float pixels,
                 Color color, TextAlignment alignment);

  const ImGuiLayer& fonts_;
  std::set<std::string, std::less<>> unknownSprites_;
};

}  // namespace vigil
