#pragma once

#include <epoxy/gl.h>

#include "render/GlProgram.h"
#include "render/LightingSetup.h"

namespace vigil {

// The sky gradient with a sun, drawn behind everything where nothing else was drawn.
class SkyPass {
 public:
  SkyPass();
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  void draw(const LightingSetup& setup);

 private:
  GlProgram program_;
  GLuint vao_ = 0;
};

}  // namespace vigil
