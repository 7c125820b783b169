#pragma once

namespace vigil {
class Engine;
}

namespace vigil::test {

// The game's own content as the program installs it: every class its files name, and the
// content folder's scenes, materials, sounds and animations, registered with the engine.
void installGameContent(Engine& engine);

}  // namespace vigil::test
