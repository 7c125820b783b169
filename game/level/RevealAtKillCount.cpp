/*
 * Compares the shared kill counter with count on each update, and swaps the two objects once it is
 * reached.
 */
#include "level/RevealAtKillCount.h"

#include "core/ClassBuilder.h"
#include "level/SceneSwitches.h"
#include "state/GameConstants.h"

namespace vigil::game {

void RevealAtKillCount::reflect(ClassBuilder& c) {
  c.field("count", &RevealAtKillCount::count)
      .field("reveal", &RevealAtKillCount::reveal)
      .field("hide", &RevealAtKillCount::hide);
}

void RevealAtKillCount::update() {
  // Reaching count is enough: with count 5 the fifth kill reveals, not the sixth.
  if (GameConstants::enemyDeadCount < count) return;
  setActive(reveal, true);
  setActive(hide, false);
  setEnabled(false);
}

}  // namespace vigil::game
