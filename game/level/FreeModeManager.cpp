/*
 * Draws one index at the start and uses it in both lists, which keeps passenger and drop-off
 * paired. It then switches the passenger on and links the two in both directions.
 */
#include "level/FreeModeManager.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "level/Obstacles.h"
#include "level/PickUpScript.h"
#include "level/SceneSwitches.h"
#include "math/Mathf.h"
#include "math/Random.h"

namespace vigil::game {

void FreeModeManager::reflect(ClassBuilder& c) {
  c.field("customers", &FreeModeManager::customers)
      .field("destinationPoint", &FreeModeManager::destinationPoint)
      .field("num", &FreeModeManager::num)
      .method("randomCustomers", &FreeModeManager::randomCustomers);
}

void FreeModeManager::start() {
  randomCustomers();
}

void FreeModeManager::randomCustomers() {
  // A rounded draw over 0 to 11: the two end values come half as often as the others.
  num = Mathf::roundToInt(Random::global().range(0.0f, 11.0f));
  GameObject* passenger = entry(customers, num, "customers");
  GameObject* dropOff = entry(destinationPoint, num, "destinationPoint");
  // Both halves are needed before anything changes: a gap in either list leaves the drawn
  // passenger as it was.
  if (!passenger || !dropOff) return;
  passenger->setActive(true);
  if (auto* drop = dropOff->getComponent<Obstacles>()) drop->nextObj = passenger;
  // A passenger may carry several pick-up zones, and each must lead to the same drop-off.
  for (PickUpScript* zone : passenger->getComponentsInChildren<PickUpScript>(true)) {
    zone->nextDestination = dropOff;
  }
}

}  // namespace vigil::game
