#pragma once

#include "anim/Animator.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

namespace vigil::game {

// The one place that sets a fighter's animation parameters: locomotion, the combo, the enemy's
// attacks and the hit reactions ask for poses here and never name a parameter themselves.
class CharacterAnimation : public Component {
 public:
  Ref<Animator> anim;

  // The driver on a character's model, for the character's own components to find as they
  // wake. A character switched on wakes before its children count as active, so inactive ones
  // are looked at too.
  static CharacterAnimation* of(const GameObject& character) {
    return character.getComponentInChildren<CharacterAnimation>(true);
  }

  void awake() override;

  void walk(bool move);
  void firing(bool fire);
  void punch1();
  void punch2();
  void punch3();
  void kick1();
  void kick2();
  void kick3();
  void jump();
  void resumeAfterJump();
  void run(bool val);
  // 0, 1 and 2 are the three attacks; anything else plays nothing.
  void enemyAttack(int attack);
  void play_idleAnimation();
  void knockDown();
  void standup();
  void hit();
  void death();

 private:
  void trigger(const char* name);
  void flag(const char* name, bool value);
};

}  // namespace vigil::game
