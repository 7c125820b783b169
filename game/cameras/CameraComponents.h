#pragma once

namespace vigil {
class ComponentRegistry;
}

namespace vigil::game {

// The camera components scene files may name.
struct CameraComponents {
  static void registerComponents(ComponentRegistry& registry);
};

}  // namespace vigil::game
