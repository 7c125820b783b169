#pragma once

#include <set>
#include <string>
#include <string_view>

struct ImDrawList;

namespace vigil {

class ImGuiLayer;
class Text;
class UiSystem;
struct Widget;

// Draws the UI canvases onto ImGui's bottom draw list (under the debug overlay), in the UI
// system's order: images as filled rectangles or sprites, buttons darkened while pressed and
// faded while not interactable, sliders as a track with a fill in the image's colour, and texts
// wrapped to their rectangles, aligned, in the UI font at their canvas-scaled size.
class CanvasPainter {
 public:
  explicit CanvasPainter(const ImGuiLayer& fonts) : fonts_(fonts) {}
  void paint(const UiSystem& ui);

 private:
  void paintWidget(ImDrawList& list, const Widget& w);
  void paintText(ImDrawList& list, const Widget& w, const Text& text);

  const ImGuiLayer& fonts_;
  std::set<std::string, std::less<>> unknownSprites_;
};

}  // namespace vigil
