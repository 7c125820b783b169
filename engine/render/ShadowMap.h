#pragma once

#include <epoxy/gl.h>

namespace vigil {

// A depth texture the light's view is drawn into, read back with hardware comparison.
class ShadowMap {
 public:
  explicit ShadowMap(int size);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  int size() const { return size_; }
  // Binds the map as the target and clears it.
  void begin() const;
  GLuint texture() const { return texture_; }

 private:
  int size_;
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
};

}  // namespace vigil
