#pragma once

#include "math/Types.h"

namespace vigil::game {

// Whether the way between two places on the ground is free of what stands fixed in the city
// (buildings, walls, poles, parked wrecks: static colliders), looked along at a height above the
// ground and across a width. What moves (traffic, people, the player's own vehicle) and triggers
// do not count: they get out of the way or are driven through.
class LineOfSight {
 public:
  LineOfSight(float height, float halfWidth) : height_(height), halfWidth_(halfWidth) {}

  bool clear(Vec3 from, Vec3 to) const;

 private:
  bool rayClear(Vec3 from, Vec3 to) const;

  float height_;
  float halfWidth_;
};

}  // namespace vigil::game
