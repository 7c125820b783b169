/*
 * Takes the player from the mode buttons to level selection, or back to the main menu. The mode is
 * written to shared state first, then delayed calls bring the interstitial and the scene change.
 */
#include "menus/ModeSelection.h"

#include "ads/MediationSdk.h"
#include "ads/NRVAdHandler.h"
#include "app/Application.h"
#include "audio/AudioSource.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "menus/SetActive.h"
#include "state/GameConstants.h"

namespace vigil::game {

void ModeSelection::reflect(ClassBuilder& c) {
  c.field("btnSound", &ModeSelection::btnSound)
      .field("loading", &ModeSelection::loading)
      .method("mode1", &ModeSelection::mode1)
      .method("mode2", &ModeSelection::mode2)
      .method("toLevelSelection", &ModeSelection::toLevelSelection)
      .method("showAd", &ModeSelection::showAd)
      .method("changeScene", &ModeSelection::changeScene)
      .method("toMainMenu", &ModeSelection::toMainMenu);
}

void ModeSelection::start() {
  Application::setScreenOrientation(ScreenOrientation::LandscapeLeft);
  GameConstants::activeScene = 3;
}

void ModeSelection::click() {
  if (btnSound) btnSound->play();
}

void ModeSelection::chooseMode(int mode) {
  click();
  setActive(loading, true);
  // Stored before the change is scheduled, so it is in place when level selection loads. Calling
  // toLevelSelection directly keeps the mode chosen last.
  GameConstants::activeMode = mode;
  toLevelSelection();
}

void ModeSelection::mode1() {
  chooseMode(1);
}

void ModeSelection::mode2() {
  chooseMode(2);
}

void ModeSelection::toLevelSelection() {
  click();
  setActive(loading, true);
  // The interstitial is asked for 0.1 s before the scene change, which goes ahead at 3 s whether
  // or not an ad appeared.
  invoke("showAd", 2.9f);
  invoke("changeScene", 3);
  NRVAdHandler::showMREC();
}

void ModeSelection::showAd() {
  MediationSdk::withInstance([](MediationSdk& s) { s.ShowInterstitial(); });
}

void ModeSelection::changeScene() {
  engine().loadScene("LevelSelection");
  NRVAdHandler::hideMREC();
}

// Going back has no delay and no ad: the load is requested in the same call.
void ModeSelection::toMainMenu() {
  click();
  setActive(loading, true);
  engine().loadScene("MainMenu");
}

}  // namespace vigil::game
