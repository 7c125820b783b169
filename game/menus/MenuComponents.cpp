#include "menus/MenuComponents.h"

#include "menus/Loading.h"
#include "scene_io/ComponentRegistry.h"

namespace vigil::game {

void MenuComponents::registerComponents(ComponentRegistry& registry) {
  registry.add<Loading>("Loading");
}

}  // namespace vigil::game
