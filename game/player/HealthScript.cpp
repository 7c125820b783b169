#include "player/HealthScript.h"

#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "math/Random.h"
#include "player/BrawlerController.h"
#include "state/GameConstants.h"
#include "state/Tags.h"

namespace vigil::game {

void HealthScript::reflect(ClassBuilder& c) {
  c.field("health", &HealthScript::health)
      .field("is_Player", &HealthScript::is_Player)
      .field("healthSlider", &HealthScript::healthSlider);
}

void HealthScript::awake() {
  animationScript = CharacterAnimation::of(gameObject());
}

void HealthScript::ApplyDamage(float damage, bool knockdown) {
  if (characterDied) return;
  health -= damage;
  if (Slider* bar = healthSlider.get()) bar->setValue(bar->value() - damage);
  CharacterAnimation* anim = animationScript.get();

  if (health <= 0) {
    if (anim) anim->death();
    characterDied = true;
    if (!is_Player) {
      GameConstants::enemyDeadCount += 1;
      return;
    }
    // The hero is down: one brawler stops fighting and the level is lost. His death is no kill:
    // counted with the enemies', it could meet a kill goal and complete the level he lost.
    if (GameObject* enemy = engine().findWithTag(Tags::ENEMY_TAG)) {
      if (auto* brawler = enemy->getComponent<BrawlerController>()) brawler->setEnabled(false);
    }
    GameConstants::isLevelFail = true;
    return;
  }
  if (is_Player || !knockdown) {
    if (anim) anim->hit();
  } else if (Random::global().range(0, 2) == 1) {
    if (anim) anim->knockDown();
  }
}

}  // namespace vigil::game
