/*
 * Decides whether a tile blob keeps to its own bounds before Detour reads it. The header is
 * checked first, since its counts lay out the sections; the blob's size must then equal that
 * layout, which the unchecked copies in TileSections rely on. Polygons come next, because the
 * shape and detail checks index through them, and the search tree comes last. The first problem
 * found is returned as text, and an empty text means the tile passed.
 */
#include "nav/NavTileCheck.h"

#include <DetourNavMesh.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "nav/NavMeshData.h"
#include "nav/NavTileShape.h"

namespace vigil {
namespace {

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
uint64_t align4(uint64_t size) {
  return (size + 3) & ~uint64_t{3};
}

bool inRange(const float* v, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // Written as a negated <= so that NaN is refused too.
    if (!(std::abs(v[i]) <= NavMeshData::kMaxCoordinate)) return false;
  }
  return true;
}

// The blob's sections in Detour's order, each read out by copying, since a blob of unknown
// origin promises no alignment.
class TileSections {
 public:
  // Needs counts that are not negative, which checkHeader has seen to; a negative one would turn
  // into a huge size here. Sums are in 64 bits, where int counts times these element sizes cannot
  // wrap.
  TileSections(std::span<const unsigned char> tile, const dtMeshHeader& h) : tile_(tile) {
    const auto count = [](int n) { return static_cast<uint64_t>(n); };
    at_ = align4(sizeof(dtMeshHeader));
    verts_ = section(sizeof(float) * 3 * count(h.vertCount));
    polys_ = section(sizeof(dtPoly) * count(h.polyCount));
    // Link contents are not looked at, because Detour rebuilds its link list when the tile is
    // added. The space still counts.
    section(sizeof(dtLink) * count(h.maxLinkCount));
    detailMeshes_ = section(sizeof(dtPolyDetail) * count(h.detailMeshCount));
    detailVerts_ = section(sizeof(float) * 3 * count(h.detailVertCount));
    detailTris_ = section(4 * count(h.detailTriCount));
    bvNodes_ = section(sizeof(dtBVNode) * count(h.bvNodeCount));
    section(sizeof(dtOffMeshConnection) * count(h.offMeshConCount));
  }
  bool sizeMatches() const { return at_ == tile_.size(); }

  // Does no bounds check: the caller must have seen sizeMatches return true and pass a count the
  // section was sized by.
  template <class T>
  std::vector<T> read(uint64_t offset, size_t count) const {
    std::vector<T> out(count);
    if (count == 0) return out;
    std::memcpy(out.data(), tile_.data() + offset, sizeof(T) * count);
    return out;
  }
  uint64_t verts() const { return verts_; }
  uint64_t polys() const { return polys_; }
  uint64_t detailMeshes() const { return detailMeshes_; }
  uint64_t detailVerts() const { return detailVerts_; }
  uint64_t detailTris() const { return detailTris_; }
  uint64_t bvNodes() const { return bvNodes_; }

 private:
  // Returns where the section starts and moves on past its padding: 10 bytes at offset 100 return
  // 100 and leave the next start at 112.
  uint64_t section(uint64_t size) {
    const uint64_t start = at_;
    at_ += align4(size);
    return start;
  }

  std::span<const unsigned char> tile_;
  uint64_t at_ = 0;
  uint64_t verts_ = 0, polys_ = 0, detailMeshes_ = 0, detailVerts_ = 0, detailTris_ = 0,
           bvNodes_ = 0;
};

std::string checkHeader(const dtMeshHeader& h, const NavMeshData& grid) {
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) {
    return "not a tile of this Detour version";
  }
  // A grid of width x depth cells holds at most maxTiles.
  if (h.x < 0 || h.y < 0 || h.layer != 0 ||
      (int64_t{h.x} + 1) * (int64_t{h.y} + 1) > int64_t{grid.maxTiles}) {
    return "the tile lies outside the grid";
  }
  if (h.polyCount < 1 || h.polyCount > grid.maxPolys) return "the polygon count is out of range";
  // Polygons store vertex indices as unsigned shorts.
  if (h.vertCount < 3 || h.vertCount > USHRT_MAX) return "the vertex count is out of range";
  if (h.maxLinkCount < 1) return "the tile has no room for links";
  // One detail mesh per polygon lets checkDetail use the same index for both.
  if (h.detailMeshCount != h.polyCount || h.detailVertCount < 0 || h.detailTriCount < 0 ||
      h.bvNodeCount < 0) {
    return "the detail or search tree counts are out of range";
  }
  if (h.offMeshConCount != 0 || h.offMeshBase != h.polyCount) return "the tile has off-mesh links";
  const float values[] = {h.walkableHeight, h.walkableRadius, h.walkableClimb, h.bvQuantFactor,
                          h.bmin[0],        h.bmin[1],        h.bmin[2],       h.bmax[0],
                          h.bmax[1],        h.bmax[2]};
  if (!inRange(values, std::size(values)) || h.bvQuantFactor <= 0) {
    return "the tile's bounds are out of range";
  }
  return {};
}

std::string checkPolys(const std::vector<dtPoly>& polys, const dtMeshHeader& h) {
  for (const dtPoly& p : polys) {
    // A polygon's arrays hold DT_VERTS_PER_POLYGON entries, so this also bounds the loop below.
    if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON) return "a polygon's size is wrong";
    if (p.getType() != DT_POLYTYPE_GROUND) return "a polygon is not ground";
    for (int j = 0; j < p.vertCount; ++j) {
      if (p.verts[j] >= h.vertCount) return "a polygon names a missing vertex";
      // 0 means no neighbour and n names polygon n - 1, so nei may equal polyCount. With
      // DT_EXT_LINK set, the low byte is one of eight sides of the tile instead.
      const unsigned nei = p.neis[j];
      const bool outward = (nei & DT_EXT_LINK) != 0;
      if (outward ? (nei & 0xff) >= 8 : nei > static_cast<unsigned>(h.polyCount)) {
        return "a polygon names a missing neighbour";
      }
    }
  }
  return {};
}

std::string checkDetail(const TileSections& s, const std::vector<dtPoly>& polys,
                        const dtMeshHeader& h) {
  const auto details = s.read<dtPolyDetail>(s.detailMeshes(), static_cast<size_t>(h.polyCount));
  const auto tris =
      s.read<unsigned char>(s.detailTris(), 4 * static_cast<size_t>(h.detailTriCount));
  for (size_t i = 0; i < details.size(); ++i) {
    const dtPolyDetail& d = details[i];
    // Added in 64 bits, since a large vertBase or triBase could wrap in 32 and slip under the
    // limit.
    if (uint64_t{d.vertBase} + d.vertCount > static_cast<uint64_t>(h.detailVertCount) ||
        uint64_t{d.triBase} + d.triCount > static_cast<uint64_t>(h.detailTriCount)) {
      return "a detail mesh runs past its arrays";
    }
    // Detour's nearest-point search ends on an edge of the polygon's outline; without one it
    // has nothing to return.
    bool outlined = false;
    // A corner index below the polygon's own vertex count names one of its vertices, and higher
    // ones count on into the detail vertices: a polygon of 4 with 2 extra allows 0 to 5.
    const unsigned corners = polys[i].vertCount + d.vertCount;
    for (size_t t = d.triBase; t < size_t{d.triBase} + d.triCount; ++t) {
      const unsigned char* tri = &tris[t * 4];
      for (size_t k = 0; k < 3; ++k) {
        if (tri[k] >= corners) return "a detail triangle names a missing vertex";
        outlined |=
            (dtGetDetailTriEdgeFlags(tri[3], static_cast<int>(k)) & DT_DETAIL_EDGE_BOUNDARY) != 0;
      }
      if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) {
        return "a detail triangle has two corners in one";
      }
    }
    if (!outlined) return "a detail mesh has no outline";
  }
  const auto detailVerts =
      s.read<float>(s.detailVerts(), 3 * static_cast<size_t>(h.detailVertCount));
  if (!inRange(detailVerts.data(), detailVerts.size())) return "a vertex is out of range";
  return {};
}

std::string checkSearchTree(const TileSections& s, const dtMeshHeader& h) {
  const auto nodes = s.read<dtBVNode>(s.bvNodes(), static_cast<size_t>(h.bvNodeCount));
  for (size_t n = 0; n < nodes.size(); ++n) {
    // Node 3 with i = -4 skips to 7, so the tree needs at least 7 nodes. INT_MIN is ruled out
    // before the negation, which would overflow.
    const int i = nodes[n].i;
    // A leaf names a polygon; any other node says how many nodes to skip when it is missed.
    const bool fits =
        i >= 0 ? i < h.polyCount : i != INT_MIN && n + static_cast<size_t>(-i) <= nodes.size();
    if (!fits) return "the search tree points outside the tile";
  }
  return {};
}

}  // namespace

std::string checkNavTile(std::span<const unsigned char> tile, const NavMeshData& grid) {
  if (tile.size() < sizeof(dtMeshHeader)) return "the tile is cut short";
  dtMeshHeader h;
  std::memcpy(&h, tile.data(), sizeof h);
  if (std::string why = checkHeader(h, grid); !why.empty()) return why;
  const TileSections sections(tile, h);
  if (!sections.sizeMatches()) return "the tile's size does not match its counts";
  const auto polys = sections.read<dtPoly>(sections.polys(), static_cast<size_t>(h.polyCount));
  if (std::string why = checkPolys(polys, h); !why.empty()) return why;
  const auto verts = sections.read<float>(sections.verts(), 3 * static_cast<size_t>(h.vertCount));
  if (!inRange(verts.data(), verts.size())) return "a vertex is out of range";
  // Follows indices between polygons and vertices, so it has to come after checkPolys.
  if (std::string why = checkNavTileShape(h, grid, polys, verts); !why.empty()) return why;
  if (std::string why = checkDetail(sections, polys, h); !why.empty()) return why;
  return checkSearchTree(sections, h);
}

}  // namespace vigil
