#pragma once

#include <span>
#include <string>

#include "nav/NavMeshData.h"

namespace vigil {

// Why a Detour tile blob cannot be used in the grid of `grid` (its origin, tile width and
// limits; its tiles do not matter), or an empty text when every size, count and index in it
// stays within the blob and the grid, so that Detour may read it without going astray. Only
// tiles like ours pass: one layer, ground polygons, no off-mesh links.
std::string checkNavTile(std::span<const unsigned char> tile, const NavMeshData& grid);

}  // namespace vigil
