/*
 * Turns the game's moments into calls on the analytics SDK. The level methods differ only in the
 * names they hand to logLevel, which chooses by the active mode; the others build their event
 * directly. The SDK is fetched through AdServices at each call, so the first call may install the
 * ad services.
 */
#include "ads/Analytics.h"

#include "ads/AdServices.h"
#include "math/Format.h"
#include "state/GameConstants.h"

namespace vigil::game {
namespace {

analytics::AnalyticsSdk& sdk() {
  return AdServices::current().analytics();
}

}  // namespace

// The argument has no effect: the SDK is initialized for true and false alike.
void Analytics::initialize(bool /*val*/) {
  sdk().initialize();
}

void Analytics::LogScreen(const std::string& screenName) {
  sdk().addDesignEvent("screenName:" + screenName);
}

void Analytics::LogEvent(const std::string& eventCategory, const std::string& eventName,
                         float value) {
  // The parts are joined by colons, so a colon inside a category or name would read as a further
  // level.
  sdk().addDesignEvent(eventCategory + ":" + eventName + ":" + Format::shortest(value));
}

// Mode 1 uses the car name and mode 2 the bike name; in another mode nothing is sent. A level
// moment goes out twice, as a progression event and as a design event: level 3 started by car
// gives "LevelStartCarMode:LevelNO:" followed by the number.
void Analytics::logLevel(const char* carMode, const char* bikeMode, int levelNo) {
  // Every level moment goes out with the start status; the name tells the outcome.
  if (GameConstants::activeMode == 1) {
    sdk().addProgressionEvent(analytics::ProgressionStatus::Start, carMode, "LevelNO", "", levelNo);
    LogEvent(carMode, "LevelNO", static_cast<float>(levelNo));
  }
  if (GameConstants::activeMode == 2) {
    sdk().addProgressionEvent(analytics::ProgressionStatus::Start, bikeMode, "LevelNO", "",
                              levelNo);
    LogEvent(bikeMode, "LevelNO", static_cast<float>(levelNo));
  }
}

void Analytics::LogLevelStart(int levelNo) {
  logLevel("LevelStartCarMode", "LevelStartBikeMode", levelNo);
}

void Analytics::LogLevelComplete(int levelNo) {
  logLevel("LevelCompleteCarMode", "LevelCompleteBikeMode", levelNo);
}

void Analytics::LogLevelFail(int levelNo) {
  logLevel("LevelFailCarMode", "LevelFailBikeMode", levelNo);
}

void Analytics::rewardedVideoFailed(const std::string& scene, int value) {
  // The number travels as text in the event's last field, as it does for a granted reward.
  sdk().addAdEvent(analytics::AdAction::FailedShow, analytics::AdType::RewardedVideo, scene,
                   std::to_string(value));
}

void Analytics::rewardGivenToUser(const std::string& scene, int value) {
  sdk().addAdEvent(analytics::AdAction::RewardReceived, analytics::AdType::RewardedVideo, scene,
                   std::to_string(value));
}

void Analytics::GameOver() {
  sdk().endSession();
}

}  // namespace vigil::game
