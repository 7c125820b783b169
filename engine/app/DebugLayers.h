#pragma once

namespace vigil {

class NavigationSystem;
class PhysicsWorld;

// Registers the physics and navigation layers of the F1 overlay for as long as it lives: the
// static colliders as wire triangles, the navigation mesh and each agent's path.
class DebugLayers {
 public:
  DebugLayers(const PhysicsWorld& physics, const NavigationSystem& navigation);
  ~DebugLayers();
  DebugLayers(const DebugLayers&) = delete;
  DebugLayers& operator=(const DebugLayers&) = delete;
};

}  // namespace vigil
