#pragma once

#include <epoxy/gl.h>

#include <map>

#include "render/Material.h"

namespace vigil {

// One repeating, mipmapped texture per pattern, made when first drawn.
class PatternTextures {
 public:
  PatternTextures() = default;
  ~PatternTextures();
  PatternTextures(const PatternTextures&) = delete;
  PatternTextures& operator=(const PatternTextures&) = delete;

  GLuint get(TexturePattern pattern);

 private:
  std::map<TexturePattern, GLuint> textures_;
};

}  // namespace vigil
