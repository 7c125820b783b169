/*
 * Reads the shared activeCharacter once at start and sets both cars explicitly, so neither depends
 * on the state the scene gave it.
 */
#include "shop/SelectVehicle.h"

#include "core/ClassBuilder.h"
#include "menus/SetActive.h"
#include "state/GameConstants.h"

namespace vigil::game {

void SelectVehicle::reflect(ClassBuilder& c) {
  c.field("largeCar", &SelectVehicle::largeCar).field("smallCar", &SelectVehicle::smallCar);
}

void SelectVehicle::start() {
  const bool large = GameConstants::activeCharacter == 1;
  setActive(largeCar, large);
  setActive(smallCar, !large);
}

}  // namespace vigil::game
