#pragma once

#include <cstdint>

namespace vigil {

// Layers are 0-31; a mask has bit n set for layer n.
inline constexpr uint32_t AllLayers = 0xFFFFFFFFu;
inline constexpr uint32_t layerBit(int layer) {
  return 1u << static_cast<uint32_t>(layer & 31);
}

}  // namespace vigil
