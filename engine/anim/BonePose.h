#pragma once

#include "math/Types.h"

namespace vigil {

// A bone's local position and rotation, as clips key them and the animator writes them.
struct BonePose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
};

}  // namespace vigil
