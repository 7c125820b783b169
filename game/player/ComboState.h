#pragma once

namespace vigil::game {

// Where the hero is in a punch or kick combo.
enum class ComboState : int {
  NONE = 0,
  PUNCH_1 = 1,
  PUNCH_2 = 2,
  PUNCH_3 = 3,
  KICK_1 = 4,
  KICK_2 = 5,
};

}  // namespace vigil::game
