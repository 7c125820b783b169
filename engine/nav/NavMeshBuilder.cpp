/*
 * Builds Detour tiles from a triangle soup, running Recast once per tile. build() checks the
 * input, lays a grid over the bounds, sorts the triangles into buckets by tile, builds the tiles
 * in parallel and collects those with ground. The workers share only data they read, and each
 * writes its own slot, so no lock is needed. inputHash() sums up the builder's version, the
 * settings and the geometry, so that a stored mesh can be matched to its input.
 */
#include "nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/vector_relational.hpp>
#include <memory>
#include <optional>
#include <utility>

#include "nav/Fnv1a.h"
#include "nav/NavTileGrid.h"
#include "nav/ParallelFor.h"

namespace vigil {
namespace {

// Raise when the builder's output changes for the same input, so old caches are not trusted.
constexpr uint32_t kBuilderVersion = 1;
// Detour's default query filter refuses a polygon whose flags are all 0.
constexpr unsigned short kWalkableFlag = 1;

// The free function is part of the type, so each handle knows its own and every early return in
// buildTile() releases what was allocated.
template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield,
                    RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Returns an empty string when all is well. Conditions are written as !(x > 0) and not x <= 0
// because every comparison with NaN is false, so this form rejects NaN too.
std::string checkInput(const NavGeometry& g, const NavBuildSettings& s) {
  // Recast keeps the agent's radius in cells below 255.
  if (!(s.cellSize > 0) || !(s.cellHeight > 0) || s.tileSize < 16 || s.tileSize > 1024 ||
      !(static_cast<float>(s.tileSize) * s.cellSize >= NavMeshData::kMinTileWidth) ||
      !(s.agentHeight > 0) || !(s.agentRadius >= 0) || !(s.agentRadius / s.cellSize < 250) ||
      !(s.agentMaxClimb >= 0) || !(s.agentMaxSlope > 0 && s.agentMaxSlope < 90)) {
    return "the navigation settings are out of range";
  }
  const auto inRange = [](Vec3 v) {
    return std::abs(v.x) <= NavMeshData::kMaxCoordinate &&
           std::abs(v.y) <= NavMeshData::kMaxCoordinate &&
           std::abs(v.z) <= NavMeshData::kMaxCoordinate;
  };
  for (Vec3 v : g.vertices) {
    if (!inRange(v))
      return "the geometry has a vertex out of range (not a number, or beyond 100 km)";
  }
  // The bounds are public fields and can be set apart from the vertices, yet the tile grid is laid
  // out from them.
  if (!inRange(g.boundsMin) || !inRange(g.boundsMax) ||
      !glm::all(glm::lessThanEqual(g.boundsMin, g.boundsMax))) {
    return "the geometry's bounds are out of range";
  }
  const int count = static_cast<int>(g.vertices.size());
  // bucketTriangles() and Recast index the vertices without looking, so this must pass before
  // either runs.
  for (int i : g.indices) {
    if (i < 0 || i >= count) return "the geometry names a missing vertex";
  }
  return {};
}

// The triangles (as indices into the geometry) each tile has to rasterize.
std::vector<std::vector<int>> bucketTriangles(const NavGeometry& g, const NavTileGrid& grid) {
  // A triangle goes to every tile its x and z extent touches; height plays no part, as tiles are
  // columns. With 5 tiles per row, x 1 to 2 and z 0 to 1 fill buckets 1, 2, 6 and 7. The test uses
  // the triangle's box, so a tile may get one that only passes nearby.
  std::vector<std::vector<int>> buckets(static_cast<size_t>(grid.count()));
  for (size_t t = 0; t < g.triangleCount(); ++t) {
    const Vec3 a = g.vertices[static_cast<size_t>(g.indices[3 * t])];
    const Vec3 b = g.vertices[static_cast<size_t>(g.indices[3 * t + 1])];
    const Vec3 c = g.vertices[static_cast<size_t>(g.indices[3 * t + 2])];
    const auto [x0, x1] = grid.range(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}),
                                     grid.boundsMin.x, grid.tilesX);
    const auto [z0, z1] = grid.range(std::min({a.z, b.z, c.z}), std::max({a.z, b.z, c.z}),
                                     grid.boundsMin.z, grid.tilesZ);
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        auto& bucket = buckets[static_cast<size_t>(z * grid.tilesX + x)];
        bucket.insert(bucket.end(), g.indices.begin() + static_cast<std::ptrdiff_t>(3 * t),
                      g.indices.begin() + static_cast<std::ptrdiff_t>(3 * t + 3));
      }
    }
  }
  return buckets;
}

// Recast's pipeline for one tile: voxels, walkable spans, regions, contours, polygons, detail.
// Empty when the tile has no walkable ground; nullopt when Recast could not build it or it has
// more polygons than a reference can name.
std::optional<std::vector<unsigned char>> buildTile(const NavGeometry& g, const NavTileGrid& grid,
                                                    const NavBuildSettings& s, int maxPolys, int tx,
                                                    int tz, const std::vector<int>& tris) {
  std::vector<unsigned char> none;
  if (tris.empty()) return none;
  rcConfig cfg = grid.tileConfig(tx, tz);
  // False turns off logging and timing. Each tile has a context of its own, so threads share none.
  rcContext ctx(false);
  // Reads the vertices as packed floats, three to a Vec3. There is a first one, since `tris` is
  // not empty and its indices were checked.
  const float* verts = &g.vertices[0].x;
  const int nv = static_cast<int>(g.vertices.size());
  const int nt = static_cast<int>(tris.size() / 3);

  Heightfield hf(rcAllocHeightfield());
  if (!hf ||
      !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return std::nullopt;
  }
  // Marking only raises triangles within the slope limit to walkable. Steeper ones stay null but
  // are rasterized all the same, so walls still block the space they fill.
  std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris.data(), nt, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), nt, *hf,
                            cfg.walkableClimb)) {
    return std::nullopt;
  }
  // The order counts: this filter makes low steps such as kerbs walkable again and would undo the
  // ledge filter if it ran after it.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  CompactHeightfield chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
    return std::nullopt;
  }
  // The voxels are no longer needed, and several tiles may be in work at once, so they are given
  // back early.
  hf.reset();
  // Pulls the ground back from walls and edges by the agent's radius, so its centre can follow the
  // mesh's border. It has to precede the regions, which are grown from what is left.
  if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
    return std::nullopt;
  }
  // Recast grows the regions from the distance field, so that is built first.
  if (!rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
    return std::nullopt;
  }
  ContourSet cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
    return std::nullopt;
  }
  if (cset->nconts == 0) return none;
  PolyMesh pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return std::nullopt;
  PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                       cfg.detailSampleMaxError, *dmesh)) {
    return std::nullopt;
  }
  if (pmesh->npolys == 0) return none;
  // A polygon number past this limit would not fit its bits in a reference.
  if (pmesh->npolys > maxPolys) return std::nullopt;
  // Recast leaves the flags at 0 for the caller to fill in.
  for (int i = 0; i < pmesh->npolys; ++i) {
    pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
  }

  // Borrows the arrays of `pmesh` and `dmesh`, so both must live until dtCreateNavMeshData() has
  // packed them.
  dtNavMeshCreateParams p{};
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = pmesh->flags;
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  p.detailMeshes = dmesh->meshes;
  p.detailVerts = dmesh->verts;
  p.detailVertsCount = dmesh->nverts;
  p.detailTris = dmesh->tris;
  p.detailTriCount = dmesh->ntris;
  p.tileX = tx;
  // Detour's tile grid lies flat: its y is the world's z.
  p.tileY = tz;
  std::copy_n(pmesh->bmin, 3, p.bmin);
  std::copy_n(pmesh->bmax, 3, p.bmax);
  // In world units, straight from the settings; the fields of the same names in `cfg` count cells.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentMaxClimb;
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  // The tree lets box searches, such as those of NavMesh, skip most of a tile's polygons.
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return std::nullopt;
  // Copied so the vector owns its bytes; Detour's buffer has to go back through dtFree().
  std::vector<unsigned char> tile(data, data + size);
  dtFree(data);
  return tile;
}

}  // namespace

uint64_t NavMeshBuilder::inputHash(const NavGeometry& geometry, const NavBuildSettings& settings) {
  static_assert(sizeof(NavBuildSettings) == 13 * 4, "every setting is hashed, no padding");
  Fnv1a hash;
  hash.addValue(kBuilderVersion);
  hash.addValue(settings);
  // The count marks where vertices end and indices begin. The bounds are left out, as
  // addTriangle() and addBox() derive them from the vertices.
  hash.addValue(geometry.vertices.size());
  for (Vec3 v : geometry.vertices) hash.addValue(v);
  for (int i : geometry.indices) hash.addValue(i);
  return hash.value();
}

// Does not run checkInput(), so the settings should already be in range.
int NavMeshBuilder::tileCount(const NavGeometry& geometry, const NavBuildSettings& settings) {
  return geometry.empty() ? 0 : NavTileGrid(geometry, settings).count();
}

NavMeshData NavMeshBuilder::build(const NavGeometry& geometry, const NavBuildSettings& settings,
                                  unsigned threads, std::string* error) {
  NavMeshData out;
  const auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return out;
  };
  // No geometry is not an error: the result has no tiles and *error stays as it was.
  if (geometry.empty()) return out;
  if (std::string why = checkInput(geometry, settings); !why.empty()) return fail(why);
  const NavTileGrid grid(geometry, settings);
  // The bits that number the tiles, rounded up: 5 tiles give bit_ceil 8, bit_width 4, so 3 bits
  // and room for 8. A single tile needs 0 bits.
  const int tileBits =
      static_cast<int>(std::bit_width(std::bit_ceil(static_cast<unsigned>(grid.count())))) - 1;
  // Tiles and polygons share kIndexBits, so more tiles mean fewer polygons in each. At least 8
  // bits, 256 polygons per tile, must remain.
  if (tileBits > NavMeshData::kIndexBits - 8) {
    return fail("the geometry needs " + std::to_string(grid.count()) +
                " tiles, too many for one navigation mesh; use larger tiles");
  }
  out.origin = grid.boundsMin;
  out.tileWidth = grid.tileWidth;
  out.maxTiles = 1 << tileBits;
  out.maxPolys = 1 << (NavMeshData::kIndexBits - tileBits);

  const auto buckets = bucketTriangles(geometry, grid);
  std::vector<std::optional<std::vector<unsigned char>>> tiles(buckets.size());
  parallelFor(buckets.size(), threads, [&](size_t i) {
    // Undoes z * tilesX + x: with 5 tiles per row, slot 7 is tile (2, 1).
    const int tx = static_cast<int>(i) % grid.tilesX, tz = static_cast<int>(i) / grid.tilesX;
    tiles[i] = buildTile(geometry, grid, settings, out.maxPolys, tx, tz, buckets[i]);
  });

  std::string problems;
  // Walking the slots in order makes the result independent of which thread finished first. Failed
  // tiles are all gathered before reporting, and tiles without ground are dropped.
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (!tiles[i]) {
      problems += ' ';
      problems += std::to_string(i);
    } else if (!tiles[i]->empty()) {
      out.tiles.push_back(std::move(*tiles[i]));
    }
  }
  if (!problems.empty()) {
    return fail("Recast could not build tiles" + problems + " (out of memory or too detailed)");
  }
  return out;
}

}  // namespace vigil
