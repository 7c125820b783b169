/*
 * Ties the names used in scene files to the component classes of the shop screens and of the
 * scenes that show the chosen vehicle and character.
 */
#include "shop/ShopComponents.h"

#include "rotator/Rotator.h"
#include "scene_io/ComponentRegistry.h"
#include "shop/CarSelection.h"
#include "shop/CharacterSelection.h"
#include "shop/ClickRelay.h"
#include "shop/LoadBike.h"
#include "shop/LoadCar.h"
#include "shop/LoadPlayer.h"
#include "shop/ObjectSwitch.h"
#include "shop/SelectVehicle.h"
#include "shop/VehicleSelection.h"

namespace vigil::game {

void ShopComponents::registerComponents(ComponentRegistry& registry) {
  // The string, not the class name, is what a scene file has to match; renaming one here means
  // changing the scenes that use it.
  registry.add<CarSelection>("CarSelection");
  registry.add<CharacterSelection>("CharacterSelection");
  registry.add<VehicleSelection>("VehicleSelection");
  registry.add<SelectVehicle>("SelectVehicle");
  registry.add<LoadCar>("LoadCar");
  registry.add<LoadPlayer>("LoadPlayer");
  registry.add<LoadBike>("LoadBike");
  // Scene wiring of the screens' buttons.
  registry.add<ClickRelay>("ClickRelay");
  registry.add<ObjectSwitch>("ObjectSwitch");
  // The turntables of the display stands.
  registry.add<Rotator>("Rotator");
}

}  // namespace vigil::game
