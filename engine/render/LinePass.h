#pragma once

#include <epoxy/gl.h>

#include <vector>

#include "render/DebugDraw.h"
#include "render/GlProgram.h"

namespace vigil {

class LineRenderer;

// Draws line renderers as camera-facing ribbons and debug lines as thin lines, unlit.
class LinePass {
 public:
  LinePass();
  ~LinePass();
  LinePass(const LinePass&) = delete;
  LinePass& operator=(const LinePass&) = delete;

  // Returns the draw calls made.
  int drawRibbons(const std::vector<LineRenderer*>& lines, const Mat4& viewProjection, Vec3 eye,
                  int layerMask);
  int drawDebug(const std::vector<DebugDraw::Line>& lines, const Mat4& viewProjection);

 private:
  struct Vertex {
    Vec3 position;
    Vec4 color;
  };
  void upload(const std::vector<Vertex>& vertices);

  GlProgram program_;
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace vigil
