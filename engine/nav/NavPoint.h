#pragma once

#include <cstdint>

#include "math/Types.h"

namespace vigil {

// A point on the navigation mesh and the polygon it lies on.
struct NavPoint {
  Vec3 position{0, 0, 0};
  uint32_t polygon = 0;
};

}  // namespace vigil
