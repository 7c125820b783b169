#include "actors/EnemyCar.h"

#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "state/GameConstants.h"

namespace vigil::game {

void EnemyCar::reflect(ClassBuilder& c) {
  c.field("health", &EnemyCar::health)
      .field("healthSlider", &EnemyCar::healthSlider)
      .field("explosion", &EnemyCar::explosion)
      .method("ApplyDamage", &EnemyCar::ApplyDamage);
}

void EnemyCar::ApplyDamage(float damage) {
  if (characterDied) {
    blowUp();
    return;
  }
  health -= damage;
  if (Slider* bar = healthSlider.get()) bar->setValue(bar->value() - damage);
  if (health <= 0) characterDied = true;
}

// The vehicle lingers until the end of the frame; blows that land on it meanwhile find it
// already gone and count nothing more.
void EnemyCar::blowUp() {
  if (destroyed_) return;
  destroyed_ = true;
  if (GameObject* fx = explosion.get()) {
    fx->transform().setParent(nullptr, true);
    fx->setActive(true);
  }
  GameConstants::enemyDeadCount += 1;
  engine().destroy(gameObject());
}

}  // namespace vigil::game
