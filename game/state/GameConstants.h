#pragma once

#include <array>
#include <string>

#include "core/Ref.h"

namespace vigil {
class GameObject;
}

namespace vigil::game {

// Everything the scenes share for the life of the process: the player's selection, the flags
// with which a level is won or lost, menu and ad flags, the names of the saved keys and the
// store links. Read and written directly; never saved itself.
struct GameConstants {
  // Current selection.
  static int activeMode;       // 1 = car mode, 2 = bike mode
  static int activeLevel;      // level within the mode
  static int activeCar;        // 1-based vehicle chosen in the vehicle shop
  static int activeCharacter;  // 1-based last choice on the selection screens
  static int activeScene;
  static int activeReward;  // the pending rewarded ad pays: 1 = skip the level, 2 = double coins

  // Per-level flags and counters.
  static bool isLevelComplete;
  static bool isLevelFail;
  static int enemyDeadCount;
  static bool firstObjectiveCleared;
  static bool secondObjectiveCleared;
  static int carHit;
  static int hitcount;
  static int rateUsCount;  // completions since the rate-us prompt was last considered

  // Menu and ad flags.
  static bool pauseCheck;
  static bool showBanner;
  static bool policyPanelOn;
  static bool firstTimeCheck;

  // Store links, from the build settings.
  static std::string packageName;
  static std::string rateUsLink;
  static std::string moreAppsLink;

  // Reserved.
  static int activePower;
  static int parkingCount;
  static int carDestructionCount;
  static int missionCount;
  static int civilianDeadCount;
  static int privacyCount;
  static std::array<int, 15> riderCount;
  static std::array<int, 15> exitterCount;
  static bool isRocket, isGun, testMode, isHeli, isTank, isMissionStarted, hideSpeedMeter, isDead,
      isHadu, isSwinging, resetGrapling, oneTimeAdCheck, onePoliceCheck, firstTimeAdCheck,
      swingCheck, isStafing;
  static Ref<GameObject> activeMissionPoint;

  // Preference keys; each holds its own name.
  static constexpr const char* unlockedLevels = "unlockedLevels";
  static constexpr const char* unlockedLevels1 = "unlockedLevels1";
  static constexpr const char* currency = "currency";
  static constexpr const char* car1 = "car1";
  static constexpr const char* car2 = "car2";
  static constexpr const char* player1 = "player1";
  static constexpr const char* player2 = "player2";
  static constexpr const char* rateUs = "rateUs";
  static constexpr const char* privacy = "privacy";
  // Reserved keys.
  static constexpr const char* unlockedLevels2 = "unlockedLevels2";
  static constexpr const char* unlockedLevels3 = "unlockedLevels3";
  static constexpr const char* car3 = "car3";
  static constexpr const char* car4 = "car4";
  static constexpr const char* player3 = "player3";
  static constexpr const char* player4 = "player4";
  static constexpr const char* power1 = "power1";
  static constexpr const char* power2 = "power2";
  static constexpr const char* power3 = "power3";
  static constexpr const char* savedTime = "savedTime";
  static constexpr const char* isDailyRewardGiven = "isDailyRewardGiven";
  static constexpr const char* lastDailyReward = "lastDailyReward";
  static constexpr const char* firstTimeDailyReward = "firstTimeDailyReward";
  static constexpr const char* freeModeStatus = "freeModeStatus";
  static constexpr const char* activeModeEffect = "activeModeEffect";

  // Puts every field back to its value at process start (the state of a fresh process).
  static void reset();
  // The fields as text, for the end-of-run state hash.
  static void describe(std::string& out);
};

}  // namespace vigil::game
