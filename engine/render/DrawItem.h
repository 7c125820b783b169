#pragma once

#include <compare>
#include <cstdint>

#include "render/Material.h"
#include "render/MeshData.h"

namespace vigil {

// What must match for two shapes to be drawn by one instanced call.
struct DrawKey {
  MeshKey mesh;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  TexturePattern pattern = TexturePattern::None;
  float patternScaleX = 1.0f;
  float patternScaleY = 1.0f;
  bool transparent = false;
  bool castShadows = true;
  bool receiveShadows = true;
  friend auto operator<=>(const DrawKey&, const DrawKey&) = default;
};

// One instance as the shader reads it: the model matrix, the colour and the emission, with the
// material's smoothness in the emission's alpha.
struct InstanceData {
  Mat4 model;
  Vec4 color;
  Vec4 emission;
};

// A shape to draw this frame, with the sphere around it for culling.
struct DrawItem {
  DrawKey key;
  InstanceData instance;
  Vec3 center;
  float radius;
  int layer;
};

// A run of instances drawn by one call.
struct DrawRun {
  DrawKey key;
  uint32_t firstInstance;
  uint32_t instanceCount;
};

}  // namespace vigil
