/*
 * Turns the shared activeCar number into one body to switch on, once, at start.
 */
#include "shop/LoadCar.h"

#include "core/ClassBuilder.h"
#include "menus/SetActive.h"
#include "state/GameConstants.h"

namespace vigil::game {

void LoadCar::reflect(ClassBuilder& c) {
  c.field("objectToLoad", &LoadCar::objectToLoad).method("loadObject", &LoadCar::loadObject);
}

void LoadCar::start() {
  loadObject();
}

void LoadCar::loadObject() {
  const int car = GameConstants::activeCar;
  // The limit of 3 holds even for a longer list; with two bodies, 3 is refused too.
  if (car < 1 || car > 3 || static_cast<size_t>(car) > objectToLoad.size()) return;
  setActive(objectToLoad[static_cast<size_t>(car - 1)], true);
}

}  // namespace vigil::game
