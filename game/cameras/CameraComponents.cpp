/*
 * Ties each camera component class to the name the registry knows it by. Scene files may use these
 * names, so a renamed class has to keep its old string here for existing scenes to match.
 */
#include "cameras/CameraComponents.h"

#include "cameras/CameraMovement.h"
#include "cameras/MyCamera.h"
#include "cameras/OrbitCam.h"
#include "cameras/ShakeCamera.h"
#include "cameras/ShakeOnFall.h"
#include "cameras/VehicleCollisionReporter.h"
#include "scene_io/ComponentRegistry.h"

namespace vigil::game {

void CameraComponents::registerComponents(ComponentRegistry& registry) {
  registry.add<CameraMovement>("CameraMovement");
  registry.add<MyCamera>("MyCamera");
  registry.add<OrbitCam>("OrbitCam");
  registry.add<ShakeCamera>("ShakeCamera");
  registry.add<ShakeOnFall>("ShakeOnFall");
  registry.add<VehicleCollisionReporter>("VehicleCollisionReporter");
}

}  // namespace vigil::game
