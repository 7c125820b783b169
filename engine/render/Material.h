#pragma once

#include "core/Asset.h"
#include "math/Color.h"
#include "math/Types.h"

namespace vigil {

// A pattern the renderer generates, multiplied into the material's colour.
enum class TexturePattern { None, Checker, Stripes, Bricks, Windows, Noise, Grid };

// How a surface looks: shared by name between renderers.
class Material : public Asset {
 public:
  static constexpr const char* kind = "material";

  Color color = {0.8f, 0.8f, 0.8f, 1.0f};
  TexturePattern pattern = TexturePattern::None;
  // Pattern repeats per metre of surface, so a long wall shows more bricks than a short one.
  Vec2 patternScale = {1.0f, 1.0f};
  // Added after lighting: lamps, screens and lit windows glow in the shade.
  Color emission = Color::black();
  // Blends by color.a and is drawn after every opaque surface.
  bool transparent = false;
  // 0: matte; 1: a tight, bright highlight.
  float smoothness = 0.2f;

  // The look of a slot with no material.
  static const Material& fallback();
};

}  // namespace vigil
