/*
 * Runs the main menu from saved preferences and a chain of delayed calls. Play goes from
 * toModeSelection through showAd to changeScene, which starts the asynchronous load and hands its
 * routine the loading bar. The balance is read again from the preferences every frame, so a change
 * made elsewhere shows without a notification. The back-key check depends on a flag in
 * GameConstants that PrivacyPolicy sets.
 */
#include "menus/MainMenu.h"

#include "ads/NRVAdHandler.h"
#include "app/Application.h"
#include "audio/AudioSource.h"
#include "core/AsyncLoad.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "input/Input.h"
#include "math/Format.h"
#include "menus/SceneLoadProgress.h"
#include "menus/SetActive.h"
#include "state/GameConstants.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace vigil::game {

void MainMenu::reflect(ClassBuilder& c) {
  c.field("btnSound", &MainMenu::btnSound)
      .field("exitPanel", &MainMenu::exitPanel)
      .field("loading", &MainMenu::loading)
      .field("isExitPanelOpen", &MainMenu::isExitPanelOpen)
      .field("cash", &MainMenu::cash)
      .field("loadingBar", &MainMenu::loadingBar)
      .method("toModeSelection", &MainMenu::toModeSelection)
      .method("showAd", &MainMenu::showAd)
      .method("changeScene", &MainMenu::changeScene)
      .method("toggleExitScreen", &MainMenu::toggleExitScreen)
      .method("exitPanelOpen", &MainMenu::exitPanelOpen)
      .method("RateUs", &MainMenu::RateUs)
      .method("MoreApps", &MainMenu::MoreApps)
      .method("YesExit", &MainMenu::YesExit)
      .method("NoResumePlay", &MainMenu::NoResumePlay);
}

void MainMenu::start() {
  Time::setTimeScale(1);
  // First-run defaults; they reach the file with the next save.
  Preferences& prefs = Application::preferences();
  // Testing for the key, not the value, keeps a returning player's own numbers: a saved balance of
  // 0 stays 0, and only a missing one becomes 500.
  if (!prefs.hasKey(GameConstants::unlockedLevels)) prefs.setInt(GameConstants::unlockedLevels, 1);
  if (!prefs.hasKey(GameConstants::unlockedLevels1)) {
    prefs.setInt(GameConstants::unlockedLevels1, 1);
  }
  if (!prefs.hasKey(GameConstants::currency)) prefs.setFloat(GameConstants::currency, 500);
}

void MainMenu::update() {
  if (cash) {
    cash->setText(
        Format::shortest(Application::preferences().getFloat(GameConstants::currency, 0)));
  }
  // The back key shows the exit panel unless the privacy panel covers the menu.
  if (GameConstants::policyPanelOn && Input::getKeyUp(KeyCode::Escape) && !isExitPanelOpen) {
    setActive(exitPanel, true);
  }
}

void MainMenu::click() {
  if (btnSound) btnSound->play();
}

void MainMenu::toModeSelection() {
  click();
  setActive(loading, true);
  // Two steps of 1.5 s, here and in showAd, put the start of the load 3 s after the press. The
  // medium rectangle stays up until changeScene hides it.
  invoke("showAd", 1.5f);
  NRVAdHandler::showMREC();
}

void MainMenu::showAd() {
  invoke("changeScene", 1.5f);
}

void MainMenu::changeScene() {
  startRoutine(loadedScreen());
  NRVAdHandler::hideMREC();
}

// Not a coroutine itself: the load begins during this call, and the routine returned is the one
// that followSceneLoad makes. Both share the load through `async`.
Routine MainMenu::loadedScreen() {
  async = startSceneLoad("ModeSelection", loading);
  return followSceneLoad(async, loadingBar, loading);
}

void MainMenu::toggleExitScreen(bool val) {
  setActive(exitPanel, val);
}

// Sets the flag along with the panel, which keeps update from acting on the back key until
// NoResumePlay clears it.
void MainMenu::exitPanelOpen() {
  isExitPanelOpen = true;
  setActive(exitPanel, true);
}

void MainMenu::RateUs() {
  click();
  Application::openURL(GameConstants::rateUsLink);
}

void MainMenu::MoreApps() {
  click();
  Application::openURL(GameConstants::moreAppsLink);
}

void MainMenu::YesExit() {
  Application::quit();
}

void MainMenu::NoResumePlay() {
  setActive(exitPanel, false);
  isExitPanelOpen = false;
}

}  // namespace vigil::game
