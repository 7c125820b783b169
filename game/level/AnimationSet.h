#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class Animator;
class ClassBuilder;
}  // namespace vigil

namespace vigil::game {

// A prop that slides back and forth on a timer, and a "pole" that rises when the player
// touches it.
class AnimationSet : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<Animator> animator;
  // Seconds between two changes of direction.
  float time = 4;

  void start() override;
  void onTriggerEnter(Collider& other) override;

  void goBack();
  void goBackAgain();
};

}  // namespace vigil::game
