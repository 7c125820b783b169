/*
 * Opens the level buttons by the saved counter of the active mode and routes the screen's buttons
 * to other scenes. A picked level is checked against that counter, stored in the shared selection,
 * and followed by a timed loading overlay with an ad before the character scene loads. LoadScreen
 * instead starts loading the gameplay scene and follows its progress on the bar.
 */
#include "menus/LevelSelection.h"

#include "ads/NRVAdHandler.h"
#include "app/Application.h"
#include "audio/AudioSource.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "menus/SceneLoadProgress.h"
#include "menus/SetActive.h"
#include "state/GameConstants.h"
#include "ui/Slider.h"

namespace vigil::game {
namespace {

// Unlocked levels of the mode; an absent counter means only level 1 is open.
int unlockedLevels(const char* key) {
  return Application::preferences().getInt(key, 1);
}

}  // namespace

void LevelSelection::reflect(ClassBuilder& c) {
  c.field("btnSound", &LevelSelection::btnSound)
      .field("loading", &LevelSelection::loading)
      .field("locks", &LevelSelection::locks)
      .field("shine", &LevelSelection::shine)
      .field("loadingBar", &LevelSelection::loadingBar)
      .method("checkLevelsAreLocked", &LevelSelection::checkLevelsAreLocked)
      .method("selectLevel", &LevelSelection::selectLevel)
      .method("toCarSelection", &LevelSelection::toCarSelection)
      .method("toVehicleSelection", &LevelSelection::toVehicleSelection)
      .method("toModeSelection", &LevelSelection::toModeSelection)
      .method("toMainMenu", &LevelSelection::toMainMenu)
      .method("LoadScreen", &LevelSelection::LoadScreen)
      .method("ad", &LevelSelection::ad)
      .method("game", &LevelSelection::game);
}

void LevelSelection::start() {
  GameConstants::activeScene = 2;
  checkLevelsAreLocked();
  Time::setTimeScale(1);
}

void LevelSelection::checkLevelsAreLocked() {
  const int mode = GameConstants::activeMode;
  // The two known modes have a counter each; in another mode the locks stay as they are.
  if (mode != 1 && mode != 2) return;
  const int unlocked =
      unlockedLevels(mode == 1 ? GameConstants::unlockedLevels : GameConstants::unlockedLevels1);
  // Levels at or past the counter keep the locks the scene gave them.
  for (size_t j = 0; j < locks.size() && static_cast<long>(j) < unlocked; ++j) {
    setActive(locks[j], false);
    // The highlight list may be shorter than the lock list.
    if (j < shine.size()) setActive(shine[j], true);
  }
}

// Compares the 1-based level number with the counter of mode 1, so a counter of 3 accepts levels 1
// to 3, the same ones whose locks come off. checkIfLocked1 does this for mode 2.
bool LevelSelection::checkIfLocked(int leveltoCheck) const {
  return unlockedLevels(GameConstants::unlockedLevels) >= leveltoCheck;
}

bool LevelSelection::checkIfLocked1(int leveltoCheck) const {
  return unlockedLevels(GameConstants::unlockedLevels1) >= leveltoCheck;
}

void LevelSelection::selectLevel(int num) {
  click();
  const int mode = GameConstants::activeMode;
  // The pick is checked here against the mode's own counter, so a press on a locked level plays
  // the click and changes nothing else.
  const bool playable = (mode == 1 && checkIfLocked(num)) || (mode == 2 && checkIfLocked1(num));
  if (!playable) return;
  // Stored before moving on, because toCarSelection takes no level and later code has to read it
  // from the shared state.
  GameConstants::activeLevel = num;
  toCarSelection();
}

void LevelSelection::toCarSelection() {
  click();
  // The overlay and the ad stay up for 3 s, until the delayed game step asks for the scene and
  // hides the ad.
  setActive(loading, true);
  invoke("ad", 1.5f);
  invoke("game", 3);
  NRVAdHandler::showMREC();
}

void LevelSelection::ad() {}

void LevelSelection::game() {
  engine().loadScene("CharacterSelection");
  NRVAdHandler::hideMREC();
}

void LevelSelection::toVehicleSelection() {
  click();
  setActive(loading, true);
  engine().loadScene("VehicleSelection");
}

void LevelSelection::toModeSelection() {
  click();
  engine().loadScene("ModeSelection");
}

void LevelSelection::toMainMenu() {
  click();
  engine().loadScene("MainMenu");
}

void LevelSelection::LoadScreen() {
  // The handle is kept in the member and also given to the routine, so both refer to the same
  // load.
  async = startSceneLoad("GamePlay", loading);
  startRoutine(followSceneLoad(async, loadingBar, loading));
}

void LevelSelection::click() {
  if (btnSound) btnSound->play();
}

}  // namespace vigil::game
