#pragma once

#include <vector>

#include "math/Types.h"

namespace vigil {

class NavMeshAgent;

// Where an agent is headed, for debug drawing: its position, then each corner of its path.
struct NavAgentPath {
  const NavMeshAgent* agent = nullptr;
  std::vector<Vec3> points;
};

}  // namespace vigil
