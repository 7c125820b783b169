#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Carries a level's marker over the vehicle in play: after each frame's updates its object
// stands `height` metres above `target`, and its children show only while the target is in
// play, so a marker never hangs over a parked car while the hero fights on foot.
class RideAlong : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<GameObject> target;
  float height = 2.5f;

  void lateUpdate() override;
};

}  // namespace vigil::game
