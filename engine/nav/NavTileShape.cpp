#include "nav/NavTileShape.h"

#include <algorithm>
#include <cmath>

namespace vigil {
namespace {

// Recast's vertices and tiles sit on its voxel grid; this absorbs the rounding of their world
// positions, which grows with the distance from the origin.
float tolerance(float a, float b) {
  return 1e-3f + 1e-6f * std::max(std::abs(a), std::abs(b));
}
bool near(float a, float b) {
  return std::abs(a - b) <= tolerance(a, b);
}
bool within(float v, float lo, float hi) {
  return v >= lo - tolerance(v, lo) && v <= hi + tolerance(v, hi);
}

struct Corner {
  float x, z;
};

// Negative when c lies clockwise of a -> b, seen from above: the side Recast's polygons keep
// their insides on.
float turn(Corner a, Corner b, Corner c) {
  return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

class TileShape {
 public:
  TileShape(const dtMeshHeader& h, const NavMeshData& grid, const std::vector<dtPoly>& polys,
            const std::vector<float>& verts)
      : h_(h), grid_(grid), polys_(polys), verts_(verts) {}

  std::string check() const {
    const float w = grid_.tileWidth;
    const float x0 = grid_.origin.x + static_cast<float>(h_.x) * w;
    const float z0 = grid_.origin.z + static_cast<float>(h_.y) * w;
    if (!near(h_.bmin[0], x0) || !near(h_.bmax[0], x0 + w) || !near(h_.bmin[2], z0) ||
        !near(h_.bmax[2], z0 + w) || h_.bmin[1] > h_.bmax[1]) {
      return "the tile does not cover its cell of the grid";
    }
    for (size_t i = 0; i < polys_.size(); ++i) {
      if (std::string why = checkPolygon(i); !why.empty()) return why;
    }
    return {};
  }

 private:
  Corner corner(const dtPoly& p, int j) const {
    const size_t v = p.verts[j % p.vertCount] * size_t{3};
    return {verts_[v], verts_[v + 2]};
  }

  std::string checkPolygon(size_t index) const {
    const dtPoly& p = polys_[index];
    float area = 0;
    for (int j = 0; j < p.vertCount; ++j) {
      const Corner a = corner(p, j), b = corner(p, j + 1);
      if (!within(a.x, h_.bmin[0], h_.bmax[0]) || !within(a.z, h_.bmin[2], h_.bmax[2])) {
        return "a polygon reaches out of its tile";
      }
      // Every other corner on the inner side of the edge, or no further out than rounding puts
      // a corner that lies on it.
      const float length = std::hypot(b.x - a.x, b.z - a.z);
      for (int k = 2; k < p.vertCount; ++k) {
        const Corner c = corner(p, j + k);
        if (turn(a, b, c) > length * tolerance(c.x, c.z)) return "a polygon is not convex";
      }
      area += turn(corner(p, 0), a, b);
      if (std::string why = checkEdge(index, j, a, b); !why.empty()) return why;
    }
    if (!(area < 0)) return "a polygon has no area";
    return {};
  }

  std::string checkEdge(size_t index, int j, Corner a, Corner b) const {
    const dtPoly& p = polys_[index];
    const unsigned nei = p.neis[j];
    if (nei == 0) return {};
    if (nei & DT_EXT_LINK) {
      // Detour links tiles through these edges by where they lie along the shared border.
      const auto along = [](float u, float v, float line) {
        return near(u, line) && near(v, line);
      };
      const unsigned side = nei & 0xff;
      const bool onBorder = (side == 0 && along(a.x, b.x, h_.bmax[0])) ||
                            (side == 2 && along(a.z, b.z, h_.bmax[2])) ||
                            (side == 4 && along(a.x, b.x, h_.bmin[0])) ||
                            (side == 6 && along(a.z, b.z, h_.bmin[2]));
      return onBorder && nei == (DT_EXT_LINK | side)
                 ? std::string{}
                 : "a polygon's edge to the next tile is not on "
                   "the border";
    }
    const size_t other = nei - 1;
    if (other == index) return "a polygon is its own neighbour";
    const dtPoly& q = polys_[other];
    for (int k = 0; k < q.vertCount; ++k) {
      if (q.verts[k] == p.verts[(j + 1) % p.vertCount] &&
          q.verts[(k + 1) % q.vertCount] == p.verts[j]) {
        return q.neis[k] == index + 1 ? std::string{} : "neighbouring polygons disagree";
      }
    }
    return "neighbouring polygons do not share their edge";
  }

  const dtMeshHeader& h_;
  const NavMeshData& grid_;
  const std::vector<dtPoly>& polys_;
  const std::vector<float>& verts_;
};

}  // namespace

std::string checkNavTileShape(const dtMeshHeader& header, const NavMeshData& grid,
                              const std::vector<dtPoly>& polys, const std::vector<float>& verts) {
  return TileShape(header, grid, polys, verts).check();
}

}  // namespace vigil
