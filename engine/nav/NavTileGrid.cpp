/*
 * Turns the build settings into Recast's cell counts and divides the geometry's bounds into square
 * tiles. The constructor fills the shared base config; tileConfig copies it and sets one tile's
 * box, and range goes the other way, from a span to tile indices.
 */
#include "nav/NavTileGrid.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>

namespace vigil {

NavTileGrid::NavTileGrid(const NavGeometry& g, const NavBuildSettings& s) {
  const float cs = s.cellSize, ch = s.cellHeight;
  base.cs = cs;
  base.ch = ch;
  base.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so rounding cannot let the agent through
  // where it would not fit: a height of 2.0 in cells of 0.3 is 7, and a climb of 0.5 is 1.
  base.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
  base.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / ch));
  base.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
  base.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cs);
  base.maxSimplificationError = s.maxSimplificationError;
  base.minRegionArea = s.minRegionSize * s.minRegionSize;
  base.mergeRegionArea = s.mergeRegionSize * s.mergeRegionSize;
  base.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  base.tileSize = s.tileSize;
  base.borderSize = base.walkableRadius + 3;
  base.width = base.height = s.tileSize + 2 * base.borderSize;
  base.detailSampleDist = s.detailSampleDistance * cs;
  base.detailSampleMaxError = s.detailSampleMaxError * ch;
  // Room above the highest ground for the agent and below the lowest for rounding.
  boundsMin = g.boundsMin - Vec3(0, ch, 0);
  boundsMax = g.boundsMax + Vec3(0, s.agentHeight, 0);
  tileWidth = static_cast<float>(s.tileSize) * cs;
  // 100 units of ground with tiles 48 wide need 3; an extent of zero still gets one.
  tilesX = std::max(1, static_cast<int>(std::ceil((boundsMax.x - boundsMin.x) / tileWidth)));
  tilesZ = std::max(1, static_cast<int>(std::ceil((boundsMax.z - boundsMin.z) / tileWidth)));
}

rcConfig NavTileGrid::tileConfig(int tx, int tz) const {
  rcConfig c = base;
  c.bmin[0] = boundsMin.x + static_cast<float>(tx) * tileWidth - border();
  c.bmin[1] = boundsMin.y;
  c.bmin[2] = boundsMin.z + static_cast<float>(tz) * tileWidth - border();
  c.bmax[0] = boundsMin.x + static_cast<float>(tx + 1) * tileWidth + border();
  c.bmax[1] = boundsMax.y;
  c.bmax[2] = boundsMin.z + static_cast<float>(tz + 1) * tileWidth + border();
  return c;
}

std::pair<int, int> NavTileGrid::range(float lo, float hi, float origin, int tiles) const {
  const auto at = [&](float v) {
    // Spans off the grid are clamped to its edge tiles, so both results are valid tile indices.
    return std::clamp(static_cast<int>(std::floor((v - origin) / tileWidth)), 0, tiles - 1);
  };
  return {at(lo - border()), at(hi + border())};
}

}  // namespace vigil
