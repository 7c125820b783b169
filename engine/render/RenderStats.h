#pragma once

#include <cstdint>

namespace vigil {

// What the last frame cost the graphics side.
struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  int64_t triangles = 0;
};

}  // namespace vigil
