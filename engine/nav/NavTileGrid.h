#pragma once

#include <Recast.h>

#include <utility>

#include "math/Types.h"
#include "nav/NavBuildSettings.h"
#include "nav/NavGeometry.h"

namespace vigil {

// The square tiles laid over a geometry's bounds, and Recast's settings in cells for each.
struct NavTileGrid {
  rcConfig base{};
  Vec3 boundsMin{0, 0, 0};  // corner of tile (0, 0), with room above and below the geometry
  Vec3 boundsMax{0, 0, 0};
  float tileWidth = 0;
  int tilesX = 0;
  int tilesZ = 0;

  NavTileGrid(const NavGeometry& g, const NavBuildSettings& s);

  int count() const { return tilesX * tilesZ; }
  // How far a tile's voxels reach past its own square, so its edges meet its neighbours'.
  float border() const { return static_cast<float>(base.borderSize) * base.cs; }
  // The Recast settings of one tile, its box grown by the border.
  rcConfig tileConfig(int tx, int tz) const;
  // The first and last tile along one axis whose grown box a span touches.
  std::pair<int, int> range(float lo, float hi, float origin, int tiles) const;
};

}  // namespace vigil
