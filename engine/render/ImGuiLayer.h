#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "math/Types.h"

struct ImFont;

namespace vigil {

// Dear ImGui on the renderer: its context, the UI font baked at several sizes, and drawing its
// lists with OpenGL. The platform layer feeds the pointer in view pixels.
class ImGuiLayer {
 public:
  // Sizes in pixels the font is baked at; text is drawn with the nearest larger one.
  static constexpr std::array<float, 6> kSizes = {15, 22, 32, 46, 66, 96};

  // Throws std::runtime_error when the font file cannot be read.
  explicit ImGuiLayer(const std::filesystem::path& font);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  void begin(int width, int height, float deltaTime);
  // Draws everything added since begin; returns the draw calls made.
  int end();

  ImFont* font(float pixels) const;
  ImFont* overlayFont() const { return fonts_.front(); }

  void pointerMoved(Vec2 position);
  void pointerButton(int button, bool down);
  void wheel(float steps);
  bool wantsPointer() const;

 private:
  std::vector<ImFont*> fonts_;
};

}  // namespace vigil
