#pragma once

#include <cstdint>
#include <vector>

#include "render/Material.h"

namespace vigil {

// The pictures behind material patterns, made by code: one tile of each, near white so that
// the material's colour shows through, RGBA, `size` pixels square.
class PatternImage {
 public:
  static std::vector<uint8_t> generate(TexturePattern pattern, int size);
};

}  // namespace vigil
