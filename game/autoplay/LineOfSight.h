#pragma once

#include <optional>

#include "math/Types.h"

namespace vigil::game {

// Whether the way between two places on the ground is free of what stands fixed in the city
// (buildings, walls, benches, poles: static colliders), looked along just above the kerbs and
// at a car's roof height, across a width. What moves (traffic, people, the player's own
// vehicle) and triggers do not count: they get out of the way or are driven through.
class LineOfSight {
 public:
  // A width of 0 looks along one line only.
  explicit LineOfSight(float halfWidth) : halfWidth_(halfWidth) {}

  bool clear(Vec3 from, Vec3 to) const;
  // The fixed ground under a place (a vehicle's wheels stand on it), or the place itself when
  // nothing is found below.
  static Vec3 groundBelow(Vec3 place);

 private:
  static std::optional<float> fixedHit(Vec3 from, Vec3 direction, float length);

  float halfWidth_;
};

}  // namespace vigil::game
