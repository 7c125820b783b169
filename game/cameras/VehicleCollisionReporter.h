#pragma once

#include <vector>

#include "cameras/MyCamera.h"
#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class Collider;
class Collision;
}  // namespace vigil

namespace vigil::game {

// Sits on the player's vehicle and reports each impact (the first contact with something) to
// the camera rig that follows it, which jolts the view. The vehicle hears a contact for each of
// its colliders that meets the other one (the body's box and its "Action" bumper are the same
// box), so an impact is the first of them and lasts until the last has let go.
class VehicleCollisionReporter : public Component {
 public:
  Ref<MyCamera> vehicleCamera;

  static void reflect(ClassBuilder& c);
  void onDisable() override;
  void onCollisionEnter(const Collision& collision) override;
  void onCollisionExit(const Collision& collision) override;

 private:
  struct Touch {
    Ref<Collider> other;
    int contacts = 0;  // of the vehicle's colliders with `other`
  };
  Touch* touching(const Collider& other);

  std::vector<Touch> touches_;
};

}  // namespace vigil::game
