#pragma once

#include "nav/NavGeometry.h"

namespace vigil {

class Scene;

// The ground a scene's navigation mesh stands on: the world-space surfaces of the scene's static
// solid colliders (no attached rigid body, not triggers), as the physics world counts them.
// Empty without a physics world.
NavGeometry staticColliderGeometry(const Scene& scene);

}  // namespace vigil
