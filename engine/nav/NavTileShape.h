#pragma once

#include <DetourNavMesh.h>

#include <string>
#include <vector>

#include "nav/NavMeshData.h"

namespace vigil {

// Why the polygons of a tile do not form a mesh Detour can walk, or an empty text. Detour's ray
// casts step from polygon to polygon until the ray ends and would circle for ever in a mesh
// that is not one, so the tile must cover exactly its cell of the grid, and every polygon be
// convex and wound as Recast winds them, lie in the tile, share each inner edge with the
// neighbour it names (which names it back) and have its edges to other tiles on the tile's
// border. Vertex and neighbour indices must already be known to be in range.
std::string checkNavTileShape(const dtMeshHeader& header, const NavMeshData& grid,
                              const std::vector<dtPoly>& polys, const std::vector<float>& verts);

}  // namespace vigil
