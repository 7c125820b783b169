/*
 * Translates pose requests into calls on the animator found beside it at awake. One-off actions
 * such as punches and hits go through trigger, while lasting states such as walking go through
 * flag and hold until the caller clears them. With no animator, each request is quietly dropped.
 */
#include "player/CharacterAnimation.h"

#include "core/GameObject.h"
#include "player/AnimationTags.h"

namespace vigil::game {

void CharacterAnimation::awake() {
  anim = gameObject().getComponent<Animator>();
}

void CharacterAnimation::trigger(const char* name) {
  if (Animator* a = anim.get()) a->setTrigger(name);
}

void CharacterAnimation::flag(const char* name, bool value) {
  if (Animator* a = anim.get()) a->setBool(name, value);
}

void CharacterAnimation::walk(bool move) {
  flag(AnimationTags::MOVEMENT, move);
}
void CharacterAnimation::firing(bool fire) {
  flag(AnimationTags::Firing, fire);
}
void CharacterAnimation::punch1() {
  trigger(AnimationTags::PUNCH_1_TRIGGER);
}
void CharacterAnimation::punch2() {
  trigger(AnimationTags::PUNCH_2_TRIGGER);
}
void CharacterAnimation::punch3() {
  trigger(AnimationTags::PUNCH_3_TRIGGER);
}
void CharacterAnimation::kick1() {
  trigger(AnimationTags::KICK_1_TRIGGER);
}
void CharacterAnimation::kick2() {
  trigger(AnimationTags::KICK_2_TRIGGER);
}
void CharacterAnimation::kick3() {
  trigger(AnimationTags::KICK_3_TRIGGER);
}
// Stays set until resumeAfterJump clears it; CharacterAnimationDelegate does that from resumeIdle.
void CharacterAnimation::jump() {
  flag(AnimationTags::JUMP_TRIGGER, true);
}
void CharacterAnimation::resumeAfterJump() {
  flag(AnimationTags::JUMP_TRIGGER, false);
}
void CharacterAnimation::run(bool val) {
  flag(AnimationTags::RUN_TRIGGER, val);
}

void CharacterAnimation::enemyAttack(int attack) {
  static constexpr const char* attacks[] = {AnimationTags::ATTACK_1_TRIGGER,
                                            AnimationTags::ATTACK_2_TRIGGER,
                                            AnimationTags::ATTACK_3_TRIGGER};
  // The range check guards the array: 2 selects the third attack, while -1 or 3 would read outside
  // it.
  if (attack >= 0 && attack < 3) trigger(attacks[attack]);
}

// Plays the state by name instead of setting a parameter, so it does not wait for a transition's
// condition.
void CharacterAnimation::play_idleAnimation() {
  if (Animator* a = anim.get()) a->play(AnimationTags::IDLE_ANIMATION);
}
void CharacterAnimation::knockDown() {
  trigger(AnimationTags::KNOCK_DOWN_TRIGGER);
}
void CharacterAnimation::standup() {
  trigger(AnimationTags::STAND_UP_TRIGGER);
}
void CharacterAnimation::hit() {
  trigger(AnimationTags::HIT_TRIGGER);
}
void CharacterAnimation::death() {
  trigger(AnimationTags::DEATH_TRIGGER);
}

}  // namespace vigil::game
