#include "player/PlayerComponents.h"

#include "player/AttackUniversal.h"
#include "player/CharacterAnimation.h"
#include "player/CharacterAnimationDelegate.h"
#include "player/HealthScript.h"
#include "player/PlayerAttack.h"
#include "player/PlayerClimbing.h"
#include "player/PlayerMovement.h"
#include "player/PlayersHealth.h"
#include "player/UserHealth.h"
#include "scene_io/ComponentRegistry.h"

namespace vigil::game {

void PlayerComponents::registerComponents(ComponentRegistry& registry) {
  registry.add<AttackUniversal>("AttackUniversal");
  registry.add<CharacterAnimation>("CharacterAnimation");
  registry.add<CharacterAnimationDelegate>("CharacterAnimationDelegate");
  registry.add<HealthScript>("HealthScript");
  registry.add<PlayerAttack>("PlayerAttack");
  registry.add<PlayerClimbing>("PlayerClimbing");
  registry.add<PlayerMovement>("PlayerMovement");
  registry.add<PlayersHealth>("PlayersHealth");
  registry.add<UserHealth>("UserHealth");
}

}  // namespace vigil::game
