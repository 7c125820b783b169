/*
 * Ties the component types of the gameplay scene to the names scene files use for them. All go
 * into the one registry passed in, first the level-play types, then those of the packages; no
 * component is attached to an object here. The call has to come before loading a scene that names
 * these types.
 */
#include "level/LevelComponents.h"

#include "fader/ScreenFader.h"
#include "joystick/JoystickControls.h"
#include "level/AnimationSet.h"
#include "level/BgSoundController.h"
#include "level/CheckPoints.h"
#include "level/DestinationPoint.h"
#include "level/DialogScript.h"
#include "level/Fading.h"
#include "level/FreeModeManager.h"
#include "level/GamePlayManager.h"
#include "level/HideWhileActive.h"
#include "level/LevelManager.h"
#include "level/Missions.h"
#include "level/MyScreenFader.h"
#include "level/MyTest.h"
#include "level/Obstacles.h"
#include "level/PickUpScript.h"
#include "level/RevealAtKillCount.h"
#include "level/RideAlong.h"
#include "level/RotateAround.h"
#include "level/ScalingObject.h"
#include "level/SirenScript.h"
#include "level/Timer.h"
#include "scene_io/ComponentRegistry.h"
#include "vehicle/CarController.h"
#include "vehicle/MotorbikeController.h"
#include "vehicle/VehicleDriverInput.h"

namespace vigil::game {

void LevelComponents::registerComponents(ComponentRegistry& registry) {
  // The string is the name that counts for scene files: a class can be renamed while its string
  // stays, but changing a string cuts off the scenes that use it.
  registry.add<GamePlayManager>("GamePlayManager");
  registry.add<LevelManager>("LevelManager");
  registry.add<DestinationPoint>("DestinationPoint");
  registry.add<CheckPoints>("CheckPoints");
  registry.add<Obstacles>("Obstacles");
  registry.add<Missions>("Missions");
  registry.add<AnimationSet>("AnimationSet");
  registry.add<DialogScript>("DialogScript");
  registry.add<Timer>("Timer");
  registry.add<FreeModeManager>("FreeModeManager");
  registry.add<PickUpScript>("PickUpScript");
  registry.add<Fading>("Fading");
  // Separate from the ScreenFader registered further down, which is the type that
  // GamePlayManager's fading field refers to.
  registry.add<MyScreenFader>("MyScreenFader");
  registry.add<ScalingObject>("ScalingObject");
  registry.add<MyTest>("MyTest");
  registry.add<BgSoundController>("BgSoundController");
  registry.add<RotateAround>("RotateAround");
  registry.add<SirenScript>("SirenScript");
  registry.add<RevealAtKillCount>("RevealAtKillCount");
  registry.add<RideAlong>("RideAlong");
  registry.add<HideWhileActive>("HideWhileActive");
  // The packages the gameplay scene is built with.
  registry.add<ScreenFader>("ScreenFader");
  registry.add<CarController>("CarController");
  registry.add<MotorbikeController>("MotorbikeController");
  registry.add<VehicleDriverInput>("VehicleDriverInput");
  // The joystick package adds its own types, so their names are not listed here.
  registerJoystickComponents(registry);
}

}  // namespace vigil::game
