#pragma once

#include <epoxy/gl.h>

#include "render/GlProgram.h"
#include "render/LightingSetup.h"

namespace vigil {

// The shader of every lit surface: sun with shadows, sky and ground ambient, a highlight,
// emission, patterns and distance fog.
class LitShader {
 public:
  LitShader();

  // Uses the program with one camera's lighting; the shadow map goes on texture unit 1.
  void begin(const LightingSetup& setup);
  // Texture 0 for none; patterns go on texture unit 0.
  void setPattern(GLuint texture, Vec2 scale);
  void setReceiveShadows(bool receive);

 private:
  GlProgram program_;
  bool shadows_ = false;
};

}  // namespace vigil
