#pragma once

#include "cameras/MyCamera.h"
#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class Collision;
}  // namespace vigil

namespace vigil::game {

// Sits on the player's vehicle and reports each impact (the first contact with something) to
// the camera rig that follows it, which jolts the view.
class VehicleCollisionReporter : public Component {
 public:
  Ref<MyCamera> vehicleCamera;

  static void reflect(ClassBuilder& c);
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace vigil::game
