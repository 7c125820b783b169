#pragma once

#include "math/Types.h"

namespace vigil {

// A position and rotation in the world, as a physics shape sits (no scale).
struct Pose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};

  Vec3 apply(Vec3 local) const { return position + rotation * local; }
  Pose operator*(const Pose& local) const {
    return {apply(local.position), rotation * local.rotation};
  }
  Pose inverse() const {
    const Quat inv = glm::inverse(rotation);
    return {inv * -position, inv};
  }
};

}  // namespace vigil
