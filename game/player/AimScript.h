#pragma once

#include "anim/Animator.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "math/Types.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// Points a humanoid's right forearm at a target over whatever pose the animation gave it, then
// turns it by a fixed correction in the bone's own frame (the rig's forearm does not run along
// the axis a look-at points).
class AimScript : public Component {
 public:
  Ref<GameObject> Target;
  Vec3 Offset{0, 0, 0};  // degrees
  Ref<Animator> anim;
  Ref<GameObject> chest;  // the right forearm bone, despite the name

  static void reflect(ClassBuilder& c);
  void start() override;
  void lateUpdate() override;
};

}  // namespace vigil::game
