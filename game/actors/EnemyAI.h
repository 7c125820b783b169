#pragma once

#include <string_view>
#include <vector>

#include "audio/AudioSource.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "ui/Slider.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

class GamePlayManager;

// An armed gangster. He walks his patrol path until the player comes within sight, a fellow
// calls him or he is hurt; from then on he knows where the player is for good, walks at him
// over the navigation mesh and, within shooting range, stands still while his animation fires.
// Every step he knows, he calls his listed fellows, so the alarm spreads a hop at a time. His
// health is his bar: once it has run down to 1 he dies, once, and is cleared away soon after.
class EnemyAI : public Component {
 public:
  // The bar's value at or below which he is dead.
  static constexpr float deadAtBar = 1;

  Ref<GamePlayManager> gpm;
  Ref<GameObject> target;
  float detectionDistance = 50;
  float shootingDistance = 30;
  std::vector<Ref<GameObject>> enemyFellow;
  float distance = 0;
  bool playerDetected = false;
  bool alertCheck = false;
  bool fellowDetected = false;
  bool isDead = false;
  bool oneTimeCheck = false;
  Ref<Slider> enemyHealthbar;
  Ref<AudioSource> zombieHitSound;
  Ref<AudioSource> zombieDeathSound;

  static void reflect(ClassBuilder& c);
  void start() override;
  void fixedUpdate() override;

  // A damage source's report: he is alerted from the next step on. The amount is not used;
  // whatever hurt him has lowered his bar already.
  void Damage(int damageAmount);
  void notHitted();
  void headShotText() {}
  void destroyBody();
  void changeAnimatorBool(std::string_view boolName, bool state);

 private:
  void alert();
  void pursue();
  void checkDeath();
  GameObject* player() const;
};

}  // namespace vigil::game
