/*
 * Turns the shared mode and level numbers into one playable setup. awake may first replace the
 * numbers with the test values; start then looks up the level's root and start point, picks avatar
 * and controls, and switches them on. Nothing is switched off here, so whatever the level does not
 * use must already be off in the scene.
 */
#include "level/LevelManager.h"

#include "core/ClassBuilder.h"
#include "level/GamePlayManager.h"
#include "level/SceneSwitches.h"
#include "state/GameConstants.h"

namespace vigil::game {

void LevelManager::reflect(ClassBuilder& c) {
  c.field("level", &LevelManager::level)
      .field("character", &LevelManager::character)
      .field("mode", &LevelManager::mode)
      .field("testMode", &LevelManager::testMode)
      .field("gpm", &LevelManager::gpm)
      .field("levels", &LevelManager::levels)
      .field("levelsBike", &LevelManager::levelsBike)
      .field("startingPointsCar", &LevelManager::startingPointsCar)
      .field("startingPointsCarBike", &LevelManager::startingPointsCarBike)
      .field("startingPointsFighter", &LevelManager::startingPointsFighter);
}

void LevelManager::awake() {
  // Done in awake so that the forced numbers are in place before start, here and in
  // GamePlayManager, reads them.
  if (!testMode) return;
  GameConstants::activeLevel = level;
  GameConstants::activeCharacter = character;
  GameConstants::activeMode = mode;
}

void LevelManager::start() {
  loadLevel();
}

void LevelManager::loadLevel() {
  const int activeMode = GameConstants::activeMode;
  const int activeLevel = GameConstants::activeLevel;
  if ((activeMode != 1 && activeMode != 2) || activeLevel < 1 || activeLevel > 9 || !gpm) return;
  const bool car = activeMode == 1;
  // Level 1 reads entry 0, level 2 entry 2 and level 9 entry 9, so each table needs ten entries to
  // cover its mode.
  const int index = activeLevel == 1 ? 0 : activeLevel;
  GameObject* root = entry(car ? levels : levelsBike, index, car ? "levels" : "levelsBike");
  GameObject* startPoint = entry(car ? startingPointsCar : startingPointsCarBike, index,
                                 car ? "startingPointsCar" : "startingPointsCarBike");
  // Checked before any switching, so a missing entry does not leave a level half set up.
  if (!root || !startPoint) return;
  // Level 3 of either mode begins on foot.
  const bool onFoot = activeLevel == 3;
  const Ref<GameObject>& avatar = onFoot ? gpm->playerCharacter
                                  : car  ? gpm->playerCar
                                         : gpm->playerBike;
  const Ref<GameObject>& controls = onFoot ? gpm->playerControls
                                    : car  ? gpm->playerCarControls
                                           : gpm->playerBikeControls;
  root->setActive(true);
  setActive(avatar, true);
  setActive(controls, true);
  placeAt(avatar, *startPoint);
}

}  // namespace vigil::game
