/*
 * Compares the gunman's bar with its value at the previous fixed step and hands a drop to EnemyAI,
 * rounded to a whole number. The reference value is renewed after each reading, so one drop is
 * reported once.
 */
#include "actors/GunmanHitRelay.h"

#include "actors/EnemyAI.h"
#include "core/GameObject.h"
#include "math/Mathf.h"

namespace vigil::game {
namespace {

const Slider* barOf(const EnemyAI* enemy) {
  return enemy ? enemy->enemyHealthbar.get() : nullptr;
}

}  // namespace

void GunmanHitRelay::start() {
  if (const Slider* bar = barOf(gameObject().getComponent<EnemyAI>())) lastValue_ = bar->value();
}

void GunmanHitRelay::fixedUpdate() {
  EnemyAI* enemy = gameObject().getComponent<EnemyAI>();
  const Slider* bar = barOf(enemy);
  if (!bar) return;
  const float value = bar->value();
  // A drop that ends at or below deadAtBar is not passed on, nor is one after isDead is set.
  if (value < lastValue_ && value > EnemyAI::deadAtBar && !enemy->isDead) {
    enemy->Damage(Mathf::roundToInt(lastValue_ - value));
    enemy->changeAnimatorBool("isHit", true);
  }
  lastValue_ = value;
}

}  // namespace vigil::game
