#include "actors/ActorComponents.h"

#include "actors/EnemyMovement.h"
#include "actors/WorldHealthBar.h"
#include "scene_io/ComponentRegistry.h"

namespace vigil::game {

void ActorComponents::registerComponents(ComponentRegistry& registry) {
  registry.add<EnemyMovement>("EnemyMovement");
  registry.add<WorldHealthBar>("WorldHealthBar");
}

}  // namespace vigil::game
