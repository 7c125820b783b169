/*
 * Drives a melee enemy as two states that hand over to each other. The physics step chases while
 * followPlayer is set, and on arrival clears it and sets attackPlayer; the frame update then
 * attacks until the target is far enough away and swaps the flags back. Both do nothing without a
 * target.
 */
#include "actors/EnemyMovement.h"

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "math/Mathf.h"
#include "math/Random.h"
#include "math/Rotation.h"

namespace vigil::game {

void EnemyMovement::reflect(ClassBuilder& c) {
  c.field("speed", &EnemyMovement::speed)
      .field("detectionDistance", &EnemyMovement::detectionDistance)
      .field("attackDistance", &EnemyMovement::attackDistance)
      .field("chase_Player_After_Attack", &EnemyMovement::chase_Player_After_Attack)
      .field("playerTarget", &EnemyMovement::playerTarget);
}

void EnemyMovement::awake() {
  enemy_anim = CharacterAnimation::of(gameObject());
  myBody = gameObject().getComponent<Rigidbody>();
}

// The first attack comes as soon as he arrives.
void EnemyMovement::start() {
  followPlayer = true;
  current_Attack_Time = default_Attack_Time;
}

void EnemyMovement::followTarget() {
  if (!followPlayer || !playerTarget) return;
  const Vec3 target = playerTarget->transform().position();
  const float d = glm::distance(transform().position(), target);
  if (d >= detectionDistance) return;
  Rigidbody* body = myBody.get();
  CharacterAnimation* anim = enemy_anim.get();

  // With the defaults he chases while the distance is above 1 and below 10.
  if (d > attackDistance) {
    lookAtTarget(target);
    if (body) {
      body->setVelocity(transform().forward() * speed);
      if (anim && !Mathf::vecEqual(body->velocity(), Vec3(0.0f))) anim->walk(true);
    }
    return;
  }
  if (body) body->setVelocity(Vec3(0.0f));
  if (anim) anim->walk(false);
  followPlayer = false;
  attackPlayer = true;
}

void EnemyMovement::lookAtTarget(Vec3 target) {
  Vec3 toward = target - transform().position();
  // Dropping the height difference keeps the turn level, so he doesn't tilt towards a higher or
  // lower target.
  toward.y = 0;
  const Quat wanted = Rotation::lookRotation(toward);
  // Covers a share of the remaining turn: a 0.02 s step gives 5 * 0.02, a tenth.
  transform().setRotation(Rotation::slerp(transform().rotation(), wanted, 5 * Time::deltaTime()));
}

void EnemyMovement::Attack() {
  if (!attackPlayer || !playerTarget) return;
  const Vec3 target = playerTarget->transform().position();
  transform().lookAt(target);
  current_Attack_Time += Time::deltaTime();
  if (current_Attack_Time > default_Attack_Time) {
    const int attack = Random::global().range(0, 3);
    if (CharacterAnimation* anim = enemy_anim.get()) anim->enemyAttack(attack);
    current_Attack_Time = 0;
  }
  // The extra margin keeps the states from flickering: by default he stops at 1 but chases again
  // only beyond 1 + 1 = 2.
  if (glm::distance(transform().position(), target) > attackDistance + chase_Player_After_Attack) {
    followPlayer = true;
    attackPlayer = false;
  }
}

}  // namespace vigil::game
