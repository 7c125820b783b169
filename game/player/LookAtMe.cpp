/*
 * Registers the component's single reference under the name gpm.
 */
#include "player/LookAtMe.h"

#include "core/ClassBuilder.h"

namespace vigil::game {

void LookAtMe::reflect(ClassBuilder& c) {
  c.field("gpm", &LookAtMe::gpm);
}

}  // namespace vigil::game
