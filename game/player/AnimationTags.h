#pragma once

namespace vigil::game {

// The parameter and state names of a fighting character's animation state machine; every
// fighter's controller defines the ones set on it, with the kind noted here.
struct AnimationTags {
  static constexpr const char* MOVEMENT = "movement";  // bool
  static constexpr const char* Firing = "firing";      // bool
  static constexpr const char* PUNCH_1_TRIGGER = "punch1";
  static constexpr const char* PUNCH_2_TRIGGER = "punch2";
  static constexpr const char* PUNCH_3_TRIGGER = "punch3";
  static constexpr const char* KICK_1_TRIGGER = "kick1";
  static constexpr const char* KICK_2_TRIGGER = "kick2";
  static constexpr const char* KICK_3_TRIGGER = "kick3";
  static constexpr const char* JUMP_TRIGGER = "jump";  // a bool, held until the jump clip ends
  static constexpr const char* RUN_TRIGGER = "run";    // bool
  static constexpr const char* ATTACK_1_TRIGGER = "attack1";
  static constexpr const char* ATTACK_2_TRIGGER = "attack2";
  static constexpr const char* ATTACK_3_TRIGGER = "attack3";
  static constexpr const char* IDLE_ANIMATION = "idle";  // a state
  static constexpr const char* KNOCK_DOWN_TRIGGER = "knockdown";
  static constexpr const char* STAND_UP_TRIGGER = "standup";
  static constexpr const char* HIT_TRIGGER = "hit";
  static constexpr const char* DEATH_TRIGGER = "death";
};

}  // namespace vigil::game
