/*
 * Keeps one GL texture per pattern: the first get() paints the tile, uploads it with mipmaps and
 * stores its name, and later calls return that name.
 */
#include "render/PatternTextures.h"

#include "render/PatternImage.h"

namespace vigil {

PatternTextures::~PatternTextures() {
  // Deleting needs the GL context still current.
  for (const auto& [pattern, texture] : textures_) glDeleteTextures(1, &texture);
}

GLuint PatternTextures::get(TexturePattern pattern) {
  if (const auto it = textures_.find(pattern); it != textures_.end()) return it->second;
  constexpr int kSize = 256;
  const std::vector<uint8_t> pixels = PatternImage::generate(pattern, kSize);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  // Leaves the new texture bound to whichever unit is active, so a first request changes GL state.
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  textures_.emplace(pattern, texture);
  return texture;
}

}  // namespace vigil
