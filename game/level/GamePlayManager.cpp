/*
 * Runs a level from the reset of its shared state to one of two endings. The update reads the
 * shared flags and the death count and schedules LevelComplete or GameOver by name after a delay;
 * whichever runs first sets its flag, and then both endings and the update return at once.
 * Completion moves the shared level number on to the next level, so the replay and the doubled
 * reward step it back to reach the finished one. Buttons reload or leave the scene, some through
 * timed steps.
 */
#include "level/GamePlayManager.h"

#include <array>
#include <optional>
#include <string>

#include "ads/Analytics.h"
#include "ads/MediationSdk.h"
#include "ads/NRVAdHandler.h"
#include "app/Application.h"
#include "audio/AudioSource.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "fader/ScreenFader.h"
#include "level/DialogScript.h"
#include "level/LevelManager.h"
#include "level/SceneSwitches.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::game {
namespace {

// One past this number, 10, is how LevelComplete and testReward recognise that a mode has been
// finished.
constexpr int lastLevel = 9;
// Level 9: the second death starts the drive of its middle scene, the sixth would end it.
constexpr int middleSceneDeaths = 2;
constexpr int lastLevelDeaths = 6;
// Serves both as the time the screen stays dark and as the delay of the step hidden behind it, so
// the step falls due just as the screen starts to clear.
constexpr float fadeSeconds = 1.3f;

// Deaths that complete levels 1 to 8. The modes share their scripts with levels 1 and 2
// exchanged.
std::optional<int> killGoal(int mode, int level) {
  // The index is the level less one: level 6 reads entry 5, a goal of 4 in both modes. Level 9 has
  // no entry because update handles it by itself.
  static constexpr std::array<int, 8> carMode = {2, 1, 2, 2, 2, 4, 3, 6};
  static constexpr std::array<int, 8> bikeMode = {1, 2, 2, 2, 2, 4, 3, 6};
  if (level < 1 || level > 8 || (mode != 1 && mode != 2)) return std::nullopt;
  return (mode == 1 ? carMode : bikeMode)[static_cast<size_t>(level - 1)];
}

// Coins one payment of a completed level brings; the first five levels of each mode pay.
std::optional<int> rewardCoins(int mode, int level) {
  // Car level 3 reads entry 2 and brings 750. Levels 6 to 9 give no value rather than zero, which
  // also keeps the double-coins offer hidden.
  static constexpr std::array<int, 5> carMode = {250, 500, 750, 1000, 1500};
  static constexpr std::array<int, 5> bikeMode = {2000, 2500, 3000, 3500, 4000};
  if (level < 1 || level > 5 || (mode != 1 && mode != 2)) return std::nullopt;
  return (mode == 1 ? carMode : bikeMode)[static_cast<size_t>(level - 1)];
}

std::string coinsText(int coins) {
  return std::to_string(coins) + " Coins!";
}

// Each mode keeps its own progress. With any other mode the null result makes nextLevel return
// before it touches the level number.
const char* unlockKey(int mode) {
  if (mode == 1) return GameConstants::unlockedLevels;
  if (mode == 2) return GameConstants::unlockedLevels1;
  return nullptr;
}

void setText(const Ref<Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

}  // namespace

void GamePlayManager::reflect(ClassBuilder& c) {
  c.field("player", &GamePlayManager::player)
      .field("playerCharacter", &GamePlayManager::playerCharacter)
      .field("playerCar", &GamePlayManager::playerCar)
      .field("playerBike", &GamePlayManager::playerBike)
      .field("playerControls", &GamePlayManager::playerControls)
      .field("playerCarControls", &GamePlayManager::playerCarControls)
      .field("playerBikeControls", &GamePlayManager::playerBikeControls)
      .field("carCam", &GamePlayManager::carCam)
      .field("bikeCam", &GamePlayManager::bikeCam)
      .field("fighterCam", &GamePlayManager::fighterCam)
      .field("mainCanvas", &GamePlayManager::mainCanvas)
      .field("pausePanel", &GamePlayManager::pausePanel)
      .field("levelFailPanel", &GamePlayManager::levelFailPanel)
      .field("levelCompletePanel", &GamePlayManager::levelCompletePanel)
      .field("confirmPanel", &GamePlayManager::confirmPanel)
      .field("loadingPanel", &GamePlayManager::loadingPanel)
      .field("rateUsPanel", &GamePlayManager::rateUsPanel)
      .field("reward2xBtn", &GamePlayManager::reward2xBtn)
      .field("doubleRewardPanel", &GamePlayManager::doubleRewardPanel)
      .field("getRewardedPanel", &GamePlayManager::getRewardedPanel)
      .field("nextBtn", &GamePlayManager::nextBtn)
      .field("rewardText", &GamePlayManager::rewardText)
      .field("completionRewardTxt", &GamePlayManager::completionRewardTxt)
      .field("fading", &GamePlayManager::fading)
      .field("lm", &GamePlayManager::lm)
      .field("dialogScript", &GamePlayManager::dialogScript)
      .field("BtnSound", &GamePlayManager::BtnSound)
      .method("LevelComplete", &GamePlayManager::LevelComplete)
      .method("GameOver", &GamePlayManager::GameOver)
      .method("fadeIn", &GamePlayManager::fadeIn)
      .method("fadeOut", &GamePlayManager::fadeOut)
      .method("pauseGame", &GamePlayManager::pauseGame)
      .method("resumeGame", &GamePlayManager::resumeGame)
      .method("restartGame", &GamePlayManager::restartGame)
      .method("toMainMenu", &GamePlayManager::toMainMenu)
      .method("continueBtn", &GamePlayManager::continueBtn)
      .method("gotoNextLevel", &GamePlayManager::gotoNextLevel)
      .method("ShowRewardedAd", &GamePlayManager::ShowRewardedAd)
      .method("rewardTextOn", &GamePlayManager::rewardTextOn)
      .method("RateUs", &GamePlayManager::RateUs)
      .method("toggleRatePanel", &GamePlayManager::toggleRatePanel)
      .method("toggleConfirmPanel", &GamePlayManager::toggleConfirmPanel)
      .method("showAd1", &GamePlayManager::showAd1)
      .method("rewardedCoins", &GamePlayManager::rewardedCoins)
      .method("showMrec", &GamePlayManager::showMrec)
      .method("sceneOn", &GamePlayManager::sceneOn)
      .method("showAd", &GamePlayManager::showAd)
      .method("changeScene", &GamePlayManager::changeScene)
      .method("changeScene1", &GamePlayManager::changeScene1);
}

void GamePlayManager::awake() {
  if (GameObject* music = engine().findWithTag("Music")) {
    if (auto* source = music->getComponent<AudioSource>()) source->setVolume(0.1f);
  }
}

// These values are shared and outlast a reload of the scene; without the reset, a replay would
// begin with the deaths of the last run and could complete at once. The active mode and level are
// left alone, since they carry the choice of what to play.
void GamePlayManager::start() {
  GameConstants::isLevelComplete = false;
  GameConstants::isLevelFail = false;
  GameConstants::firstObjectiveCleared = false;
  GameConstants::secondObjectiveCleared = false;
  GameConstants::enemyDeadCount = 0;
  GameConstants::carHit = 0;
  GameConstants::hitcount = 0;
  Time::setTimeScale(1);
  Application::setVSyncCount(0);
  Application::setTargetFrameRate(60);
  // The rectangle is shown through static calls, not held by the scene, so one left by a result
  // panel is taken down here. gotoNextLevel does not hide it before loading.
  NRVAdHandler::hideMREC();
  Analytics::LogLevelStart(GameConstants::activeLevel);
}

void GamePlayManager::update() {
  // Once either ending has run, later requests of either kind change nothing.
  if (adCheck || adCheck1) return;
  // The call waits a second, and isInvoking keeps the frames in between from scheduling more. A
  // loss still counts after the kill goal is answered: with the goal met at 0 s, completion is due
  // at 1.3 s, but a loss flagged at 0.2 s is due at 1.2 s and wins.
  if (GameConstants::isLevelFail && !isInvoking("GameOver")) invoke("GameOver", 1);
  // The death count stays at or above the goal once it is met, so without this check each frame
  // would start another fade and another ending.
  if (levelCheck) return;
  const int mode = GameConstants::activeMode;
  const int level = GameConstants::activeLevel;
  const int deaths = GameConstants::enemyDeadCount;
  if (level == lastLevel && (mode == 1 || mode == 2)) {
    // The higher count is tested first because six also satisfies the test for two. The branch
    // below sets levelCheck at two, so this one is for a count that jumps from below two to six or
    // more between two frames.
    if (deaths >= lastLevelDeaths) {
      answerKillGoal();
    } else if (deaths >= middleSceneDeaths) {
      // From here on the level is ended by its triggers, not by the count.
      fadeIn();
      // The swap of avatars waits until the screen is dark, and sceneOn brings back the interface
      // hidden here.
      invoke("sceneOn", fadeSeconds);
      setActive(mainCanvas, false);
      levelCheck = true;
    }
    return;
  }
  if (const std::optional<int> goal = killGoal(mode, level); goal && deaths >= *goal) {
    answerKillGoal();
  }
}

void GamePlayManager::answerKillGoal() {
  fadeIn();
  invoke("LevelComplete", fadeSeconds);
  levelCheck = true;
}

// Puts the player back into the car for the rest of level 9: hero, his controls and his camera go
// off, and their car counterparts come on.
void GamePlayManager::sceneOn() {
  setActive(mainCanvas, true);
  setActive(playerCharacter, false);
  setActive(fighterCam, false);
  setActive(playerCarControls, true);
  setActive(playerControls, false);
  setActive(playerCar, true);
  setActive(carCam, true);
  setKinematic(playerCar, false);
  // Without the level tables the car still comes into play, but stays where it stood.
  if (!lm) return;
  if (GameObject* point = entry(lm->startingPointsCar, 10, "startingPointsCar")) {
    placeAt(playerCar, *point);
  }
}

void GamePlayManager::LevelComplete() {
  if (adCheck || adCheck1) return;
  setActive(mainCanvas, true);
  adCheck = true;
  // Also tells restartGame that the level number has moved past the level to be replayed.
  GameConstants::isLevelComplete = true;
  // The double-coins offer only where there are coins to double.
  setActive(doubleRewardPanel,
            rewardCoins(GameConstants::activeMode, GameConstants::activeLevel).has_value());
  // Paying must come before nextLevel, because the coins are looked up by the active level: after
  // the step, car level 3 would be paid as level 4, 1000 instead of 750.
  giveReward();
  nextLevel();
  // The number has just been raised, so 10 means that level 9 was completed. Bike mode has nothing
  // after it and loses its next button; car mode goes on to bike level 1.
  if (GameConstants::activeLevel == lastLevel + 1) {
    if (GameConstants::activeMode == 2) {
      setActive(nextBtn, false);
    } else if (GameConstants::activeMode == 1) {
      GameConstants::activeLevel = 1;
      GameConstants::activeMode += 1;
      wentOnToBikeMode_ = true;
    }
  }
  setActive(levelCompletePanel, true);
  toggleRatePanel(true);
  Log::info("Level Complete");
  Time::setTimeScale(1);
  NRVAdHandler::showSuccessInterstitial();
  NRVAdHandler::showMREC();
  Analytics::LogLevelComplete(GameConstants::activeLevel - 1);
}

// Runs once at completion and again when a rewarded ad is granted. Each run adds the single
// amount, and only the text doubles: car level 2 pays 500, then 500 more under the text "1000
// Coins!".
void GamePlayManager::giveReward() {
  const std::optional<int> coins =
      rewardCoins(GameConstants::activeMode, GameConstants::activeLevel);
  if (!coins) return;
  setText(completionRewardTxt, coinsText(Reward2x ? 2 * *coins : *coins));
  Preferences& prefs = Application::preferences();
  prefs.setFloat(GameConstants::currency,
                 prefs.getFloat(GameConstants::currency, 0) + static_cast<float>(*coins));
  prefs.save();
  // Undoes the step back that testReward made to look up the coins, so the next button still leads
  // to the following level.
  if (Reward2x) GameConstants::activeLevel += 1;
}

// Raises the active level in either mode but stores it only when it is new progress. Finishing
// level 3 with 3 stored writes 4; with 5 stored the test 3 < 5 returns, so replaying an early
// level cannot lower what is unlocked.
void GamePlayManager::nextLevel() {
  const char* key = unlockKey(GameConstants::activeMode);
  if (!key) return;
  Preferences& prefs = Application::preferences();
  const int unlocked = prefs.getInt(key, 0);
  GameConstants::activeLevel += 1;
  if (GameConstants::activeLevel - 1 < unlocked) return;
  Log::info("temp: " + std::to_string(GameConstants::activeLevel));
  prefs.setInt(key, GameConstants::activeLevel);
  prefs.save();
}

void GamePlayManager::GameOver() {
  if (adCheck1 || adCheck) return;
  setActive(levelFailPanel, true);
  // Play stands still behind the fail panel until restartGame, toMainMenu or another button that
  // sets the scale to 1.
  Time::setTimeScale(0);
  Log::info(std::string("Game Over ") + (adCheck ? "True" : "False"));
  adCheck1 = true;
  GameConstants::showBanner = true;
  NRVAdHandler::showFailureInterstitial();
  NRVAdHandler::showMREC();
  Analytics::LogLevelFail(GameConstants::activeLevel);
}

// Showing is held back to every second request. From a count of 0 the first call only raises it to
// 1; the next finds 1, shows the panel unless the player has already rated, and sets it to 0. The
// count is shared, so it carries over from level to level.
void GamePlayManager::toggleRatePanel(bool val) {
  if (!val) {
    setActive(rateUsPanel, false);
    return;
  }
  if (GameConstants::rateUsCount != 1) {
    GameConstants::rateUsCount += 1;
    return;
  }
  if (Application::preferences().getInt(GameConstants::rateUs, 0) != 1) {
    setActive(rateUsPanel, true);
  }
  GameConstants::rateUsCount = 0;
}

void GamePlayManager::RateUs() {
  Application::openURL(GameConstants::rateUsLink);
  Preferences& prefs = Application::preferences();
  // Stored for good: later requests from toggleRatePanel see it and leave the panel off.
  prefs.setInt(GameConstants::rateUs, 1);
  prefs.save();
  toggleRatePanel(false);
}

// Reward 1 is skipping the level and 2 is doubling the coins. testReward takes every number but 1
// as doubling.
void GamePlayManager::rewardTextOn() {
  if (GameConstants::activeReward == 1) {
    setText(rewardText, "Are You Sure You Want to Watch Video Ad to Skip This Level?");
  } else if (GameConstants::activeReward == 2) {
    setText(rewardText, "Watch Ad to Earn 2x Coins !");
  }
}

void GamePlayManager::ShowRewardedAd(int val) {
  click();
  // The ad's callbacks carry no argument, so the choice is kept here for testReward to read.
  GameConstants::activeReward = val;
  MediationSdk* service = MediationSdk::instance();
  // Without an ad service in this run there is no ad to be had, as when none is ready.
  if (!service) return failure();
  // The ad may report after this scene is gone.
  const Ref<GamePlayManager> self(this);
  service->ShowRewarded(
      [self] {
        if (self) self->testReward();
      },
      [self] {
        if (self) self->failure();
      });
}

void GamePlayManager::failure() {
  setText(rewardText, "No Reward At the Moment or No Internet!");
}

void GamePlayManager::testReward() {
  if (GameConstants::activeReward == 1) {
    // A skip unlocks and selects the next level just as completion does, but pays no coins.
    nextLevel();
    // A skip goes on where a completion would; the last bike level has nothing after it, so
    // skipping it replays it.
    if (GameConstants::activeLevel == lastLevel + 1) {
      if (GameConstants::activeMode == 1) {
        GameConstants::activeLevel = 1;
        GameConstants::activeMode = 2;
      } else {
        GameConstants::activeLevel = lastLevel;
      }
    }
    // While isLevelComplete is false, the reload keeps the level number chosen above instead of
    // stepping it back.
    restartGame();
    Analytics::rewardGivenToUser("RewardedVideo:SkipLevel", GameConstants::activeLevel);
    return;
  }
  // Completion has already moved the number on, and the coins belong to the level before. After
  // car level 2 it goes from 3 to 2, giveReward pays 500, and the number returns to 3.
  GameConstants::activeLevel -= 1;
  setActive(doubleRewardPanel, false);
  setActive(getRewardedPanel, true);
  // Must be set before giveReward, which reads it for the doubled text and for the step forward.
  Reward2x = true;
  setActive(reward2xBtn, false);
  giveReward();
  Analytics::rewardGivenToUser("RewardedVideo:2xCoins", GameConstants::activeLevel);
}

void GamePlayManager::pauseGame() {
  GameConstants::pauseCheck = true;
  click();
  // Stops play while the panel is up; resumeGame, restartGame and toMainMenu each set the scale
  // back to 1.
  Time::setTimeScale(0);
  setActive(pausePanel, true);
  GameConstants::showBanner = true;
  NRVAdHandler::showBanner();
  NRVAdHandler::showPauseInterstitial();
  NRVAdHandler::showMREC();
}

void GamePlayManager::resumeGame() {
  click();
  Time::setTimeScale(1);
  setActive(pausePanel, false);
  NRVAdHandler::hideMREC();
}

void GamePlayManager::restartGame() {
  click();
  Time::setTimeScale(1);
  NRVAdHandler::hideMREC();
  // From the result panel: replay the level just completed.
  if (GameConstants::isLevelComplete) {
    // Completing car level 9 left bike mode, level 1, so both numbers are put back, to mode 1 and
    // level 9. In other cases one step is enough: completing level 4 left 5, which becomes 4.
    if (wentOnToBikeMode_) {
      GameConstants::activeMode -= 1;
      GameConstants::activeLevel = lastLevel;
    } else {
      GameConstants::activeLevel -= 1;
    }
  }
  engine().loadScene(engine().activeSceneName());
}

// Leaves in two timed steps under the loading panel: showAd after 1.5 s asks for the loading ad,
// and changeScene follows 1.5 s later, 3 s after the press.
void GamePlayManager::toMainMenu() {
  click();
  setActive(loadingPanel, true);
  Time::setTimeScale(1);
  invoke("showAd", 1.5f);
  NRVAdHandler::showMREC();
}

void GamePlayManager::showAd() {
  MediationSdk::withInstance([](MediationSdk& s) { s.ShowLoading(); });
  invoke("changeScene", 1.5f);
}

void GamePlayManager::changeScene() {
  NRVAdHandler::hideMREC();
  engine().loadScene("MainMenu");
}

// Loads the gameplay scene after a single wait of 2.5 s, without the loading ad that toMainMenu
// asks for.
void GamePlayManager::continueBtn() {
  click();
  setActive(loadingPanel, true);
  invoke("changeScene1", 2.5f);
  Time::setTimeScale(1);
  NRVAdHandler::showMREC();
}

void GamePlayManager::changeScene1() {
  NRVAdHandler::hideMREC();
  engine().loadScene("GamePlay");
}

void GamePlayManager::gotoNextLevel() {
  click();
  // After a completion the active level already names the next one, and LevelManager reads it when
  // the scene starts, so nothing has to be passed on.
  engine().loadScene("GamePlay");
  Time::setTimeScale(1);
}

void GamePlayManager::toggleConfirmPanel(bool val) {
  setActive(confirmPanel, val);
}

void GamePlayManager::showAd1() {
  NRVAdHandler::showPlayButtonInterstitial();
}

void GamePlayManager::rewardedCoins() {
  NRVAdHandler::showSuccessInterstitial();
  NRVAdHandler::showMREC();
}

void GamePlayManager::showMrec() {
  NRVAdHandler::showMREC();
}

void GamePlayManager::fadeIn() {
  if (fading) fading->reveal = false;
  // Clearing is scheduled along with the darkening, so no caller has to remember it.
  invoke("fadeOut", fadeSeconds);
}

void GamePlayManager::fadeOut() {
  if (fading) fading->reveal = true;
}

void GamePlayManager::click() {
  if (BtnSound) BtnSound->play();
}

}  // namespace vigil::game
