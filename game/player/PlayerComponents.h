#pragma once

namespace vigil {
class ComponentRegistry;
}

namespace vigil::game {

// The hero's components (and the fighting parts every fighter shares) scene files may name.
struct PlayerComponents {
  static void registerComponents(ComponentRegistry& registry);
};

}  // namespace vigil::game
