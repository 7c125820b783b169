#pragma once

namespace vigil::game {

// Object tags the code names; the scenes must define them.
struct Tags {
  static constexpr const char* GROUND_TAG = "Ground";
  static constexpr const char* PLAYER_TAG = "Player";
  static constexpr const char* ENEMY_TAG = "Enemy";
  static constexpr const char* LEFT_ARM_TAG = "LeftArm";
  static constexpr const char* LEFT_LEG_TAG = "LeftLeg";
  static constexpr const char* UNTAGGED_TAG = "Untagged";
  static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";
  static constexpr const char* HEALTH_UI = "HealthUI";
};

}  // namespace vigil::game
