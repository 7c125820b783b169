#pragma once

namespace vigil {
class ComponentRegistry;
}

namespace vigil::game {

// The level-play components scene files may name, with the packages' components the gameplay
// scene is built with (screen fader, vehicles, on-screen joystick).
struct LevelComponents {
  static void registerComponents(ComponentRegistry& registry);
};

}  // namespace vigil::game
