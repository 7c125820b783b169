#pragma once

#include "core/Ref.h"
#include "physics/Rigidbody.h"
#include "player/BrawlerController.h"
#include "player/CharacterAnimation.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// An unarmed gangster: he runs at the hero once the hero is within sight, stops within reach
// and throws a random attack every two seconds, and only runs again when the hero has got
// clearly away, so he does not dither at the edge of his reach.
class EnemyMovement : public BrawlerController {
 public:
  float speed = 5;
  float detectionDistance = 10;
  float attackDistance = 1;
  float chase_Player_After_Attack = 1;
  Ref<GameObject> playerTarget;
  float default_Attack_Time = 2;
  float current_Attack_Time = 0;
  bool followPlayer = false;
  bool attackPlayer = false;
  Ref<CharacterAnimation> enemy_anim;
  Ref<Rigidbody> myBody;

  static void reflect(ClassBuilder& c);
  void awake() override;
  void start() override;
  void fixedUpdate() override { followTarget(); }
  void update() override { Attack(); }

  void followTarget();
  void Attack();

 private:
  void lookAtTarget(Vec3 target);
};

}  // namespace vigil::game
