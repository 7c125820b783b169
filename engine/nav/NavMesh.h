#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "math/Types.h"
#include "nav/NavMeshData.h"
#include "nav/NavPoint.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace vigil {

// A navigation mesh ready for queries: Detour's mesh over the tiles it was made from.
class NavMesh {
 public:
  // Null, with Detour's refusal named in *error, when the data does not form a mesh.
  static std::unique_ptr<NavMesh> create(NavMeshData data, std::string* error);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The point of the mesh nearest to `point` within the box of `halfExtents` around it.
  std::optional<NavPoint> nearest(Vec3 point, Vec3 halfExtents) const;
  // The same with a box that grows until it meets the mesh, so only an empty mesh has none.
  std::optional<NavPoint> nearestAnywhere(Vec3 point) const;
  // The parts of the mesh no path leads out of are islands; a polygon's island is a number.
  int islandOf(uint32_t polygon) const;
  // The point nearest to `point` among the polygons of one island.
  std::optional<NavPoint> nearestOnIsland(Vec3 point, int island) const;

  // The walkable surface as triangles, three corners each, for debug drawing.
  const std::vector<Vec3>& triangles() const { return triangles_; }

  dtNavMesh& detour() { return *mesh_; }
  const dtNavMesh& detour() const { return *mesh_; }
  const dtNavMeshQuery& query() const { return *query_; }

 private:
  NavMesh();
  // The mesh's bounds and its debug triangles.
  void readTiles();
  void findIslands();
  // Brings a point from far away to just outside the mesh's box; false for one that is not a
  // number.
  bool clampNear(Vec3& point) const;
  // The half extents of the box around `point` that holds the whole mesh.
  Vec3 reachOfWholeMesh(Vec3 point) const;

  NavMeshData data_;  // Detour works in these buffers
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::unique_ptr<dtQueryFilter> filter_;
  Vec3 boundsMin_{0, 0, 0};
  Vec3 boundsMax_{0, 0, 0};
  std::vector<Vec3> triangles_;
  std::vector<int> firstPolygon_;  // per tile slot, into islands_
  std::vector<int> islands_;       // per polygon
};

}  // namespace vigil
