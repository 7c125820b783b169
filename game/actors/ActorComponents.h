#pragma once

namespace vigil {
class ComponentRegistry;
}

namespace vigil::game {

// The non-player actors' components scene files may name.
struct ActorComponents {
  static void registerComponents(ComponentRegistry& registry);
};

}  // namespace vigil::game
