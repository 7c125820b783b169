/*
 * Puts built tile buffers into a live Detour mesh and answers nearest-point and island questions
 * on it. create() takes over the buffers, sets up the grid, adds the tiles and starts the query;
 * only then are the bounds and island tables read from the result. The searches first pull a point
 * toward those bounds, and two of them then widen a box until they have an answer. Bounds,
 * triangles and islands are worked out once, so tiles changed later through detour() would leave
 * them stale.
 */
#include "nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <type_traits>

namespace vigil {
namespace {

// Detour can be built with 64-bit references, which would lose their upper half in a NavPoint.
static_assert(std::is_same_v<dtPolyRef, uint32_t>, "NavPoint holds Detour's polygon references");

// Enough for the longest searches of a city; the crowd's path queue has its own.
constexpr int kQueryNodes = 2048;
// Half extents. nearestAnywhere() starts with all three, nearestOnIsland() with a cube of the
// first.
constexpr float kFirstSearchBox[3] = {2.0f, 4.0f, 2.0f};

Vec3 toVec3(const float* v) {
  return {v[0], v[1], v[2]};
}

// Collects, from the polygons a box touches, the one nearest to a point among those an
// accepting function lets through.
class NearestQuery : public dtPolyQuery {
 public:
  NearestQuery(const dtNavMeshQuery& query, Vec3 point, std::function<bool(dtPolyRef)> accept)
      : query_(query), point_(point), accept_(std::move(accept)) {}

  // Detour hands over polygons in batches, so the best is kept across calls, and across the
  // growing boxes of nearestOnIsland(). A polygon met again changes nothing, as only a strictly
  // smaller distance wins.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      if (!accept_(refs[i])) continue;
      float closest[3];
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], &point_.x, closest, nullptr))) continue;
      const float distance = glm::distance(point_, toVec3(closest));
      if (!best_ || distance < bestDistance_) {
        best_ = NavPoint{toVec3(closest), refs[i]};
        bestDistance_ = distance;
      }
    }
  }
  const std::optional<NavPoint>& best() const { return best_; }
  // Means something only once best() holds a point; until then it is 0.
  float bestDistance() const { return bestDistance_; }

 private:
  const dtNavMeshQuery& query_;
  Vec3 point_;
  std::function<bool(dtPolyRef)> accept_;
  std::optional<NavPoint> best_;
  float bestDistance_ = 0;
};

// Union-find over polygon numbers.
int rootOf(std::vector<int>& parent, int i) {
  // Each step hangs a node on its grandparent, which shortens later walks. With 3 -> 2 -> 1 -> 0,
  // a call for 3 leaves 3 -> 1 -> 0 and returns 0.
  while (parent[static_cast<size_t>(i)] != i) {
    int& up = parent[static_cast<size_t>(i)];
    up = parent[static_cast<size_t>(up)];
    i = up;
  }
  return i;
}

}  // namespace

// The default filter passes polygons that have at least one flag set, so a tile's walkable
// polygons need a nonzero flag.
NavMesh::NavMesh() : filter_(std::make_unique<dtQueryFilter>()) {}

// Also runs for a mesh that create() gave up halfway; Detour's free functions accept null. data_
// is destroyed after this body, so the buffers outlive the mesh working in them.
NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavMesh> NavMesh::create(NavMeshData data, std::string* error) {
  const auto fail = [error](std::string why) -> std::unique_ptr<NavMesh> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (data.tiles.empty()) return fail("the mesh has no tiles");
  std::unique_ptr<NavMesh> mesh(new NavMesh());
  // The move comes before addTile(), which keeps pointers into the buffers: from then on no tile
  // vector may be resized or replaced.
  mesh->data_ = std::move(data);
  mesh->mesh_ = dtAllocNavMesh();
  mesh->query_ = dtAllocNavMeshQuery();
  if (!mesh->mesh_ || !mesh->query_) return fail("out of memory");
  const NavMeshData& d = mesh->data_;
  dtNavMeshParams params{};
  params.orig[0] = d.origin.x;
  params.orig[1] = d.origin.y;
  params.orig[2] = d.origin.z;
  params.tileWidth = params.tileHeight = d.tileWidth;
  params.maxTiles = d.maxTiles;
  params.maxPolys = d.maxPolys;
  if (dtStatusFailed(mesh->mesh_->init(&params))) return fail("Detour refused the tile grid");
  // Goes through data_ and not the const `d`, because Detour writes the links between polygons
  // into these buffers.
  for (auto& tile : mesh->data_.tiles) {
    // Without DT_TILE_FREE_DATA the buffers stay ours; they live as long as the mesh.
    if (dtStatusFailed(
            mesh->mesh_->addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr))) {
      return fail("Detour refused a tile (two tiles in one place, or too many)");
    }
  }
  if (dtStatusFailed(mesh->query_->init(mesh->mesh_, kQueryNodes))) return fail("out of memory");
  // Both walk the tiles Detour has accepted, and a link across a tile border exists only once both
  // neighbours are in, so they follow the last addTile().
  mesh->readTiles();
  mesh->findIslands();
  return mesh;
}

bool NavMesh::clampNear(Vec3& point) const {
  if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return false;
  // A point far off finds the same part of the mesh from just outside its box, and the searches
  // stay small.
  const Vec3 margin(data_.tileWidth);
  // With bounds 0 to 100 on x and tiles 32 wide, x = 5000 becomes 132, while x = 110 stays.
  point = glm::clamp(point, boundsMin_ - margin, boundsMax_ + margin);
  return true;
}

std::optional<NavPoint> NavMesh::nearest(Vec3 point, Vec3 halfExtents) const {
  if (!clampNear(point)) return std::nullopt;
  dtPolyRef ref = 0;
  float at[3];
  const dtStatus status =
      query_->findNearestPoly(&point.x, &halfExtents.x, filter_.get(), &ref, at);
  // Finding nothing is not a failure to Detour: it reports success and leaves the reference 0.
  if (dtStatusFailed(status) || ref == 0) return std::nullopt;
  return NavPoint{toVec3(at), ref};
}

// Per axis, the distance to the farther bound. For bounds 0 to 100, a point at 30 gives 70 and one
// at 130 gives 130.
Vec3 NavMesh::reachOfWholeMesh(Vec3 point) const {
  return glm::max(glm::abs(point - boundsMin_), glm::abs(point - boundsMax_));
}

std::optional<NavPoint> NavMesh::nearestAnywhere(Vec3 point) const {
  if (!clampNear(point)) return std::nullopt;
  // The box grows no further along an axis than the mesh reaches, so a search never walks
  // more of the tile grid than there is.
  const Vec3 whole = reachOfWholeMesh(point);
  // With `whole` at (300, 20, 300) the boxes are (2, 4, 2), (8, 16, 8), (32, 20, 32), (128, 20,
  // 128) and (300, 20, 300). The minimum copies the components of `whole`, so the exact comparison
  // below is met and the loop ends.
  for (Vec3 box = glm::min(toVec3(kFirstSearchBox), whole);; box = glm::min(box * 4.0f, whole)) {
    if (auto found = nearest(point, box)) return found;
    if (box == whole) return std::nullopt;
  }
}

// The reference must come from this mesh, as its salt is not compared. 0 is not sorted out either:
// it decodes to polygon 0 of tile slot 0.
int NavMesh::islandOf(uint32_t polygon) const {
  const unsigned tile = mesh_->decodePolyIdTile(polygon), index = mesh_->decodePolyIdPoly(polygon);
  if (tile >= firstPolygon_.size()) return -1;
  const auto at = static_cast<size_t>(firstPolygon_[tile]) + index;
  return at < islands_.size() ? islands_[at] : -1;
}

std::optional<NavPoint> NavMesh::nearestOnIsland(Vec3 point, int island) const {
  if (!clampNear(point)) return std::nullopt;
  NearestQuery search(*query_, point,
                      [this, island](dtPolyRef ref) { return islandOf(ref) == island; });
  const Vec3 whole = reachOfWholeMesh(point);
  // Starts as a cube since the narrowest side decides when a result can be trusted. A best at
  // distance 10 in a box of 8 may lie in a corner with a nearer point just outside a side, so the
  // next box is searched too. An island number no polygon has ends at the whole mesh with nullopt.
  for (Vec3 box = glm::min(Vec3(kFirstSearchBox[0]), whole);; box = glm::min(box * 4.0f, whole)) {
    query_->queryPolygons(&point.x, &box.x, filter_.get(), &search);
    // A point found within the box's narrowest half width is nearer than any outside the box.
    const float reach = std::min({box.x, box.y, box.z});
    if (search.best() && search.bestDistance() <= reach) return search.best();
    if (box == whole) return search.best();
  }
}

// Joins polygons that share a link, whatever the link's direction. An island's number is the
// polygon number of its root, so the numbers have gaps and hold for this mesh only.
void NavMesh::findIslands() {
  firstPolygon_.assign(static_cast<size_t>(mesh_->getMaxTiles()), 0);
  int count = 0;
  // A pass of its own, because links lead to later tiles whose first number must be known. Slots
  // with 5, 0 and 3 polygons start at 0, 5 and 5, so polygon 2 of the last one is number 7.
  for (int t = 0; t < mesh_->getMaxTiles(); ++t) {
    firstPolygon_[static_cast<size_t>(t)] = count;
    // The cast picks the const overload; Detour keeps the other getTile(int) private.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(t);
    if (tile && tile->header) count += tile->header->polyCount;
  }
  std::vector<int> parent(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) parent[static_cast<size_t>(i)] = i;
  const auto numberOf = [this](dtPolyRef ref) {
    return firstPolygon_[mesh_->decodePolyIdTile(ref)] +
           static_cast<int>(mesh_->decodePolyIdPoly(ref));
  };
  for (int t = 0; t < mesh_->getMaxTiles(); ++t) {
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(t);
    if (!tile || !tile->header) continue;
    for (int i = 0; i < tile->header->polyCount; ++i) {
      const int self = firstPolygon_[static_cast<size_t>(t)] + i;
      for (unsigned k = tile->polys[i].firstLink; k != DT_NULL_LINK; k = tile->links[k].next) {
        parent[static_cast<size_t>(rootOf(parent, self))] =
            rootOf(parent, numberOf(tile->links[k].ref));
      }
    }
  }
  islands_.resize(parent.size());
  for (int i = 0; i < count; ++i) islands_[static_cast<size_t>(i)] = rootOf(parent, i);
}

void NavMesh::readTiles() {
  // Without it the initial zeros would count as a corner and stretch the bounds to the world's
  // origin.
  bool first = true;
  for (int t = 0; t < mesh_->getMaxTiles(); ++t) {
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(t);
    if (!tile || !tile->header) continue;
    const dtMeshHeader& h = *tile->header;
    boundsMin_ = first ? toVec3(h.bmin) : glm::min(boundsMin_, toVec3(h.bmin));
    boundsMax_ = first ? toVec3(h.bmax) : glm::max(boundsMax_, toVec3(h.bmax));
    first = false;
    for (int i = 0; i < h.polyCount; ++i) {
      const dtPoly& poly = tile->polys[i];
      const dtPolyDetail& detail = tile->detailMeshes[i];
      for (unsigned j = 0; j < detail.triCount; ++j) {
        // Four bytes per triangle: three corner numbers and the edge flags. For a polygon of 4
        // vertices, corner 5 is detail vertex vertBase + 1.
        const unsigned char* tri = &tile->detailTris[(detail.triBase + j) * 4];
        for (int k = 0; k < 3; ++k) {
          // Corners below the polygon's vertex count are its own; the rest are detail points.
          const float* v =
              tri[k] < poly.vertCount
                  ? &tile->verts[poly.verts[tri[k]] * 3]
                  : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
          triangles_.push_back(toVec3(v));
        }
      }
    }
  }
}

}  // namespace vigil
