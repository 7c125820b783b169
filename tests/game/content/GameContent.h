#pragma once

#include <memory>

namespace vigil {
class ContentFolder;
class Engine;
}  // namespace vigil

namespace vigil::test {

// The game's own content as the program installs it: every class its files name, and the
// content folder's scenes, materials, sounds and animations, registered with the engine; the
// figures' materials are looked up in the same folder.
std::shared_ptr<ContentFolder> installGameContent(Engine& engine);

}  // namespace vigil::test
