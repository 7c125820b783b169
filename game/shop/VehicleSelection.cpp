/*
 * Keeps a local car number that the buttons change and update turns into the visible car and its
 * name. The number starts from the shared activeCharacter and is written back only when the player
 * goes on to level selection, so leaving for the main menu drops the change.
 */
#include "shop/VehicleSelection.h"

#include <algorithm>
#include <string>

#include "audio/AudioSource.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "menus/SetActive.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::game {

void VehicleSelection::reflect(ClassBuilder& c) {
  c.field("btnSound", &VehicleSelection::btnSound)
      .field("smallCar", &VehicleSelection::smallCar)
      .field("largeCar", &VehicleSelection::largeCar)
      .field("carName", &VehicleSelection::carName)
      .method("nextCar", &VehicleSelection::nextCar)
      .method("prevCar", &VehicleSelection::prevCar)
      .method("toLevelSelection", &VehicleSelection::toLevelSelection)
      .method("toMainMenu", &VehicleSelection::toMainMenu);
}

void VehicleSelection::start() {
  // Replaces the field's default. The shared number may come from another screen and exceed 2;
  // from 3, nextCar goes to 1 and prevCar to 2.
  currentCar = GameConstants::activeCharacter;
}

void VehicleSelection::update() {
  Log::info("currentCar: " + std::to_string(currentCar));
  // For other numbers the cars and the name keep what they last showed.
  if (currentCar != 1 && currentCar != 2) return;
  const bool large = currentCar == 1;
  setActive(largeCar, large);
  setActive(smallCar, !large);
  if (carName) carName->setText(large ? "Luxury Saloon" : "HunchBack Coupe");
}

// Forward wraps past the second car; backward stops at the first.
void VehicleSelection::nextCar() {
  currentCar = currentCar + 1 > 2 ? 1 : currentCar + 1;
}

void VehicleSelection::prevCar() {
  currentCar = std::max(1, currentCar - 1);
}

void VehicleSelection::toLevelSelection() {
  GameConstants::activeCharacter = currentCar;
  click();
  engine().loadScene("LevelSelection");
}

void VehicleSelection::toMainMenu() {
  click();
  engine().loadScene("MainMenu");
}

void VehicleSelection::click() {
  if (btnSound) btnSound->play();
}

}  // namespace vigil::game
