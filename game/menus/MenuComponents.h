#pragma once

namespace vigil {
class ComponentRegistry;
}

namespace vigil::game {

// The menu components scene files may name.
struct MenuComponents {
  static void registerComponents(ComponentRegistry& registry);
};

}  // namespace vigil::game
