#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "math/Types.h"

namespace vigil {

// A navigation mesh as plain bytes: the tile grid and one Detour tile blob per built tile. It
// is what the builder makes, what the cache stores and what a NavMesh is made from.
struct NavMeshData {
  // Detour's 32-bit polygon references keep 10 bits to tell reused slots apart; the tile and
  // the polygon within it share the rest.
  static constexpr int kIndexBits = 22;
  // Every coordinate of a mesh stays within this many metres of the world's origin, so that
  // Detour's squared distances cannot overflow.
  static constexpr float kMaxCoordinate = 1e5f;
  // Narrower tiles would make searches over a city walk millions of empty grid cells.
  static constexpr float kMinTileWidth = 1.0f;

  Vec3 origin{0, 0, 0};  // corner of tile (0, 0)
  float tileWidth = 0;   // tiles are square
  int maxTiles = 0;
  int maxPolys = 0;  // per tile
  std::vector<std::vector<unsigned char>> tiles;

  std::vector<unsigned char> serialize() const;
  // The inverse of serialize for bytes of any origin: every count, index and size inside the
  // tiles is checked, so what comes back is safe to hand to Detour. On failure names the first
  // problem found in *error.
  static std::optional<NavMeshData> deserialize(std::span<const unsigned char> bytes,
                                                std::string* error);
};

}  // namespace vigil
