/*
 * Registers the manager reference and the damage amount by name, with no behaviour added.
 */
#include "player/PlayersHealth.h"

#include "core/ClassBuilder.h"

namespace vigil::game {

void PlayersHealth::reflect(ClassBuilder& c) {
  c.field("gpm", &PlayersHealth::gpm).field("hitAmount", &PlayersHealth::hitAmount);
}

}  // namespace vigil::game
