/*
 * Ties the ad component types to the names the registry knows them by; a changed string no longer
 * matches scenes using the old one.
 */
#include "ads/AdComponents.h"

#include "ads/MediationSdk.h"
#include "ads/SampleScene.h"
#include "ads/Splash.h"
#include "scene_io/ComponentRegistry.h"

namespace vigil::game {

void AdComponents::registerComponents(ComponentRegistry& registry) {
  registry.add<MediationSdk>("MediationSdk");
  registry.add<SampleScene>("SampleScene");
  registry.add<Splash>("Splash");
}

}  // namespace vigil::game
