#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Keeps a waypoint of a story level hidden until enough enemies are down, so the player cannot
// drive to it before the fight it follows. `hide`, if set, goes at the same moment (the marker
// that pointed at the fight just won). It acts once and then rests: whatever switches the
// objects later has the last word.
class RevealAtKillCount : public Component {
 public:
  static void reflect(ClassBuilder& c);

  int count = 0;
  Ref<GameObject> reveal;
  Ref<GameObject> hide;

  void update() override;
};

}  // namespace vigil::game
