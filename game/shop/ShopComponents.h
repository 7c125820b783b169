#pragma once

namespace vigil {
class ComponentRegistry;
}

namespace vigil::game {

// The selection screens' and the chosen-vehicle-and-character components scene files may
// name.
struct ShopComponents {
  static void registerComponents(ComponentRegistry& registry);
};

}  // namespace vigil::game
