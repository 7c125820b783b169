#pragma once

namespace vigil {

// How the navigation mesh is cut from the geometry, in metres and degrees. The agent values
// describe the largest walker the mesh is made for: it keeps `agentRadius` away from walls,
// needs `agentHeight` of headroom and steps up at most `agentMaxClimb`.
struct NavBuildSettings {
  float cellSize = 0.3f;    // of the voxel grid across the ground
  float cellHeight = 0.2f;  // of the voxel grid upwards
  float agentHeight = 2.0f;
  float agentRadius = 0.5f;
  float agentMaxClimb = 0.45f;
  float agentMaxSlope = 45.0f;
  int tileSize = 64;  // cells along each side of a tile
  float maxEdgeLength = 12.0f;
  float maxSimplificationError = 1.3f;  // cells
  int minRegionSize = 8;                // cells along a side; smaller islands are dropped
  int mergeRegionSize = 20;             // cells along a side; smaller regions merge
  float detailSampleDistance = 6.0f;    // cells
  float detailSampleMaxError = 1.0f;    // cell heights
};

}  // namespace vigil
