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
// play and `hiddenWhile` (the hero on foot) is not: a bike stays out where the hero got off it,
// and a marker over it would point at the crime scene he is already fighting at.
class RideAlong : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<GameObject> target;
  Ref<GameObject> hiddenWhile;
  float height = 2.5f;

  void lateUpdate() override;
};

}  // namespace vigil::game
