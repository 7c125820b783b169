/*
 * Ties each component type to the name by which scene files refer to it. The strings are separate
 * from the C++ names, so a class can be renamed in code as long as its string stays the same;
 * changing a string cuts off the scenes that use the old one.
 */
#include "player/PlayerComponents.h"

#include "player/AimScript.h"
#include "player/AttackUniversal.h"
#include "player/CharacterAnimation.h"
#include "player/CharacterAnimationDelegate.h"
#include "player/Grenade.h"
#include "player/HealthScript.h"
#include "player/IKHandling.h"
#include "player/LookAtMe.h"
#include "player/MyLookAt.h"
#include "player/PlayerAttack.h"
#include "player/PlayerClimbing.h"
#include "player/PlayerMovement.h"
#include "player/PlayersHealth.h"
#include "player/UserHealth.h"
#include "player/rope.h"
#include "scene_io/ComponentRegistry.h"

namespace vigil::game {

// A type without a line here is not registered by this call, so a new component needs both its
// include and its add.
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
  registry.add<AimScript>("AimScript");
  registry.add<IKHandling>("IKHandling");
  registry.add<Grenade>("Grenade");
  registry.add<rope>("rope");
  registry.add<MyLookAt>("MyLookAt");
  registry.add<LookAtMe>("LookAtMe");
}

}  // namespace vigil::game
