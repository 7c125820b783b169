#include "actors/EnemyAI.h"

#include <string>

#include "actors/ColliderDetection.h"
#include "anim/Animator.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "level/GamePlayManager.h"
#include "level/SceneSwitches.h"
#include "nav/NavMeshAgent.h"
#include "physics/BoxCollider.h"
#include "spline/SplineFollower.h"
#include "state/GameConstants.h"

namespace vigil::game {
namespace {

constexpr float removeAfterDeath = 2.2f;

template <class T>
void switchOff(const GameObject& object) {
  if (T* c = object.getComponent<T>()) c->setEnabled(false);
}

// Leaves the patrol path where he stands. The follower's stop() would put him back at the
// path's start, and this runs every step he knows of the player; nothing resumes a pause.
void leavePath(const GameObject& object) {
  if (auto* follower = object.getComponent<SplineFollower>()) follower->pause();
}

void play(const Ref<AudioSource>& sound) {
  if (AudioSource* s = sound.get()) s->play();
}

}  // namespace

void EnemyAI::reflect(ClassBuilder& c) {
  c.field("detectionDistance", &EnemyAI::detectionDistance)
      .field("shootingDistance", &EnemyAI::shootingDistance)
      .field("enemyFellow", &EnemyAI::enemyFellow)
      .field("enemyHealthbar", &EnemyAI::enemyHealthbar)
      .field("zombieHitSound", &EnemyAI::zombieHitSound)
      .field("zombieDeathSound", &EnemyAI::zombieDeathSound)
      .method("Damage", &EnemyAI::Damage)
      .method("notHitted", &EnemyAI::notHitted)
      .method("headShotText", &EnemyAI::headShotText)
      .method("destroyBody", &EnemyAI::destroyBody);
}

void EnemyAI::start() {
  gpm = engine().findObjectOfType<GamePlayManager>();
  target = player();
}

// The avatar in play. The manager's `player` is the car, which stays where the hero left it,
// switched off, while he fights on foot at a crime scene, and is off all through a bike level;
// the bike stays out where he got off it, so it comes after the car (level 9's return drive).
GameObject* EnemyAI::player() const {
  const GamePlayManager* manager = gpm.get();
  if (!manager) return nullptr;
  for (const Ref<GameObject>& avatar :
       {manager->playerCharacter, manager->player, manager->playerBike}) {
    GameObject* inPlay = avatar.get();
    if (inPlay && inPlay->activeInHierarchy()) return inPlay;
  }
  return manager->player.get();
}

void EnemyAI::fixedUpdate() {
  alert();
  target = player();
  if (!isDead) pursue();
  checkDeath();
}

void EnemyAI::alert() {
  if (alertCheck) {
    playerDetected = true;
    changeAnimatorBool("playerDetected", true);
    alertCheck = false;
    fellowDetected = true;
  }
  if (!fellowDetected) return;
  for (const Ref<GameObject>& fellow : enemyFellow) {
    const GameObject* other = fellow.get();
    ColliderDetection* detection = other ? other->getComponent<ColliderDetection>() : nullptr;
    if (!detection) continue;
    detection->fellowEnemies = true;
    detection->fellowEnemyCalled();
  }
}

void EnemyAI::pursue() {
  const GameObject* player = target.get();
  if (!player) return;
  const Vec3 at = player->transform().position();
  distance = glm::distance(transform().position(), at);
  if (distance > detectionDistance && !playerDetected) return;

  playerDetected = true;
  changeAnimatorBool("playerDetected", true);
  alertCheck = true;

  // Within range he stands and shoots, else he walks at the player over the mesh. Each part
  // is switched once to where it ends up, so a standing gunman's body is not rebuilt every step.
  const bool close = distance <= shootingDistance;
  GameObject& self = gameObject();
  leavePath(self);
  if (auto* agent = self.getComponent<NavMeshAgent>()) {
    agent->setDestination(at);
    agent->setEnabled(!close);
  }
  setKinematic(&self, close);
  transform().lookAt(at);
  changeAnimatorBool("isClose", close);
}

void EnemyAI::checkDeath() {
  const Slider* bar = enemyHealthbar.get();
  if (!bar || bar->value() > deadAtBar || oneTimeCheck) return;
  changeAnimatorBool("isDead", true);
  bar->gameObject().setActive(false);
  GameObject& self = gameObject();
  switchOff<BoxCollider>(self);
  switchOff<SplineFollower>(self);
  switchOff<NavMeshAgent>(self);
  setKinematic(&self, true);
  GameConstants::enemyDeadCount += 1;
  Log::info("EnemyDeath : " + std::to_string(GameConstants::enemyDeadCount));
  isDead = true;
  invoke("destroyBody", removeAfterDeath);
  play(zombieDeathSound);
  oneTimeCheck = true;
}

void EnemyAI::Damage(int /*damageAmount*/) {
  leavePath(gameObject());
  alertCheck = true;
  fellowDetected = true;
  play(zombieHitSound);
  target = player();
  if (Slider* bar = enemyHealthbar.get()) bar->gameObject().setActive(true);
}

void EnemyAI::notHitted() {
  changeAnimatorBool("isHit", false);
}

void EnemyAI::destroyBody() {
  gameObject().setActive(false);
}

void EnemyAI::changeAnimatorBool(std::string_view boolName, bool state) {
  if (auto* animator = gameObject().getComponent<Animator>()) animator->setBool(boolName, state);
}

}  // namespace vigil::game
