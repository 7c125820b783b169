#pragma once

namespace vigil {
class ComponentRegistry;
}

namespace vigil::game {

// The ad components scene files may name.
struct AdComponents {
  static void registerComponents(ComponentRegistry& registry);
};

}  // namespace vigil::game
