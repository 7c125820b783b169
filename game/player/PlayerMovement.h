#pragma once

#include "core/Component.h"
#include "core/Ref.h"
#include "math/Types.h"
#include "physics/CharacterController.h"
#include "player/CharacterAnimation.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// Walks the hero on foot: the stick picks a direction relative to the camera's heading and the
// hero goes that way at a fixed speed, facing it at once; "Jump" lifts him off the ground and
// gravity brings him back.
class PlayerMovement : public Component {
 public:
  Ref<CharacterAnimation> player_anim;
  Ref<CharacterController> controller;
  Ref<GameObject> cam;  // only its heading is read
  float walk_speed = 3;
  Vec3 playerVelocity{0, 0, 0};
  bool groundedPlayer = false;
  float jumpHeight = 1;
  float gravityValue = -9.81f;
  bool isSwinging = false;

  static void reflect(ClassBuilder& c);
  void awake() override;
  void fixedUpdate() override { DetectMovement(); }
  void update() override { AnimatePlayerWalk(); }

  void DetectMovement();
  void AnimatePlayerWalk();
};

}  // namespace vigil::game
