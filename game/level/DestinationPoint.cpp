/*
 * Reacts to the player entering this object's trigger and carries out the rest through timed
 * calls, so that the screen fade has time to run. A "Finish" object leads to Complete(); a
 * "carOut" object leads to startScene(), which swaps vehicle for character, and then through
 * showAd() to changeScene(), which lifts the loading panel. The handlers check gpm again because
 * they run later or can be called by name.
 */
#include "level/DestinationPoint.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "level/GamePlayManager.h"
#include "level/LevelManager.h"
#include "level/SceneSwitches.h"
#include "physics/Collider.h"
#include "state/GameConstants.h"
#include "state/Tags.h"

namespace vigil::game {

void DestinationPoint::reflect(ClassBuilder& c) {
  c.field("gpm", &DestinationPoint::gpm)
      .method("Complete", &DestinationPoint::Complete)
      .method("startScene", &DestinationPoint::startScene)
      .method("showAd", &DestinationPoint::showAd)
      .method("changeScene", &DestinationPoint::changeScene)
      .method("Fail", &DestinationPoint::Fail)
      .method("startFade", &DestinationPoint::startFade);
}

int DestinationPoint::arrivalPoint(int mode, int level, bool firstObjectiveCleared) {
  switch (level) {
    case 1:
      // Mode 1 and the other modes use points 8 and 0 the opposite way round for levels 1 and 2.
      return mode == 1 ? 8 : 0;
    case 2:
      return mode == 1 ? 0 : 8;
    case 4:
      return 1;
    case 5:
      return 2;
    case 6:
      return 7;
    case 7:
      return 3;
    case 8:
      return 4;
    case 9:
      return firstObjectiveCleared ? 6 : 5;
    default:
      return -1;
  }
}

void DestinationPoint::onTriggerEnter(Collider& other) {
  if (!other.gameObject().compareTag(Tags::PLAYER_TAG) || !gpm) return;
  if (gameObject().compareTag("Finish")) {
    setActive(gpm->mainCanvas, false);
    gpm->fadeIn();
    invoke("Complete", 1.3f);
  } else if (gameObject().compareTag("carOut")) {
    gameObject().setActive(false);
    gpm->fadeIn();
    // A kinematic body is no longer moved by forces, so the vehicle does not roll on during the
    // 1.3 seconds before the swap.
    setKinematic(gpm->playerCar, true);
    invoke("startScene", 1.3f);
  }
}

void DestinationPoint::Complete() {
  if (!gpm) return;
  setActive(gpm->mainCanvas, true);
  gpm->LevelComplete();
}

void DestinationPoint::startScene() {
  if (!gpm) return;
  setActive(gpm->loadingPanel, true);
  // Scheduled ahead of the early returns below, so the panel is lifted after 1.5 + 0.1 seconds
  // even when there is no arrival on foot.
  invoke("showAd", 1.5f);
  const int point = arrivalPoint(GameConstants::activeMode, GameConstants::activeLevel,
                                 GameConstants::firstObjectiveCleared);
  if (point < 0 || !gpm->lm) return;
  // Must come after arrivalPoint() has read the flag: the first arrival of level 9 gets point 5,
  // and the next one gets 6.
  if (GameConstants::activeLevel == 9) GameConstants::firstObjectiveCleared = true;
  GameObject* arrival = entry(gpm->lm->startingPointsFighter, point, "startingPointsFighter");
  if (!arrival) return;
  setActive(gpm->playerCar, false);
  // The character is placed while the vehicle is already off and before it is switched on itself,
  // so it does not appear at its old position.
  placeAt(gpm->playerCharacter, *arrival);
  setActive(gpm->playerCharacter, true);
  setActive(gpm->carCam, false);
  setActive(gpm->bikeCam, false);
  setActive(gpm->fighterCam, true);
  setActive(gpm->playerCarControls, false);
  setActive(gpm->playerBikeControls, false);
  setActive(gpm->playerControls, true);
}

void DestinationPoint::showAd() {
  invoke("changeScene", 0.1f);
}

void DestinationPoint::changeScene() {
  if (gpm) setActive(gpm->loadingPanel, false);
}

void DestinationPoint::Fail() {
  if (gpm) gpm->GameOver();
}

void DestinationPoint::startFade() {
  if (gpm) gpm->fadeIn();
}

}  // namespace vigil::game
