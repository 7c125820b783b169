#pragma once

#include <string>

namespace vigil::game {

// The game's analytics moments as events of the analytics SDK: level start, completion and
// failure per mode, rewarded-ad outcomes and the end of play. Keeps no state.
class Analytics {
 public:
  static void initialize(bool val);
  static void LogScreen(const std::string& screenName);
  static void LogEvent(const std::string& eventCategory, const std::string& eventName, float value);
  static void LogLevelStart(int levelNo);
  static void LogLevelComplete(int levelNo);
  static void LogLevelFail(int levelNo);
  static void rewardedVideoFailed(const std::string& scene, int value);
  static void rewardGivenToUser(const std::string& scene, int value);
  static void GameOver();

 private:
  static void logLevel(const char* carMode, const char* bikeMode, int levelNo);
};

}  // namespace vigil::game
