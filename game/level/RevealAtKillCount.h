#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Keeps a waypoint of a story level hidden until enough enemies are down, so the player cannot
// drive to it before the fight it follows. It reveals it once and then rests: whatever hides
// the object later has the last word.
class RevealAtKillCount : public Component {
 public:
  static void reflect(ClassBuilder& c);

  int count = 0;
  Ref<GameObject> reveal;

  void update() override;
};

}  // namespace vigil::game
