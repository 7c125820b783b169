#pragma once

#include <cstdint>
#include <string>

#include "nav/NavBuildSettings.h"
#include "nav/NavGeometry.h"
#include "nav/NavMeshData.h"

namespace vigil {

// Cuts a tiled navigation mesh out of a triangle soup with Recast. Tiles are independent, so
// they are built side by side on a pool of threads.
class NavMeshBuilder {
 public:
  // Changes whenever anything the mesh depends on changes: the triangles, the settings, or the
  // way this builder works.
  static uint64_t inputHash(const NavGeometry& geometry, const NavBuildSettings& settings);

  // How many tiles cover the geometry.
  static int tileCount(const NavGeometry& geometry, const NavBuildSettings& settings);

  // The mesh of every tile that has walkable ground, built on up to `threads` threads. Bad
  // input or a tile that cannot be built is named in *error; the tiles that could be built are
  // still returned.
  static NavMeshData build(const NavGeometry& geometry, const NavBuildSettings& settings,
                           unsigned threads, std::string* error);
};

}  // namespace vigil
