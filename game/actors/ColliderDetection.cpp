/*
 * Passes a fellow's alarm on to the EnemyAI on the same object, provided the caller has set
 * fellowEnemies first.
 */
#include "actors/ColliderDetection.h"

#include "actors/EnemyAI.h"
#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "state/Tags.h"

namespace vigil::game {

void ColliderDetection::reflect(ClassBuilder& c) {
  c.method("fellowEnemyCalled", &ColliderDetection::fellowEnemyCalled);
}

void ColliderDetection::fellowEnemyCalled() {
  if (!fellowEnemies || !gameObject().compareTag(Tags::ENEMY_TAG)) return;
  EnemyAI* enemy = gameObject().getComponent<EnemyAI>();
  if (!enemy) return;
  enemy->changeAnimatorBool("playerDetected", true);
  enemy->playerDetected = true;
  // Makes his next alert() set fellowDetected, which has him call his own fellows in turn.
  enemy->alertCheck = true;
}

}  // namespace vigil::game
