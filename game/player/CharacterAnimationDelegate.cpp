/*
 * Carries out what animation clips ask for by method name. Strike events switch and tag the limb
 * objects that AttackUniversal runs on, and reaction events go to the sound source, the animation
 * driver or the enemy's controller. It sits on the model, so changes to the whole fighter, such as
 * its layer or its removal, are made on the parent object. Each reference is checked before use,
 * so a fighter lacking a part skips that effect.
 */
#include "player/CharacterAnimationDelegate.h"

#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "player/FallImpactListener.h"
#include "state/Tags.h"

namespace vigil::game {
namespace {

// The layer of fighters that can be struck; a character lying on the ground leaves it.
constexpr int strikableLayer = 9;
// Given to an enemy's parent object while his movement is disabled.
constexpr int defaultLayer = 0;

void activate(const Ref<GameObject>& point) {
  if (GameObject* o = point.get()) o->setActive(true);
}

void deactivate(const Ref<GameObject>& point) {
  // The sphere may be off already, since AttackUniversal switches it off once it has landed a
  // blow; then there is nothing to do.
  if (GameObject* o = point.get(); o && o->activeSelf()) o->setActive(false);
}

// Changes only the tag, so it can be set before or after the sphere is switched on.
// AttackUniversal reads it when the blow lands.
void tag(const Ref<GameObject>& point, const char* name) {
  if (GameObject* o = point.get()) o->setTag(name);
}

}  // namespace

void CharacterAnimationDelegate::reflect(ClassBuilder& c) {
  using D = CharacterAnimationDelegate;
  c.field("left_Arm_Attack_Point", &D::left_Arm_Attack_Point)
      .field("right_Arm_Attack_Point", &D::right_Arm_Attack_Point)
      .field("left_Leg_Attack_Point", &D::left_Leg_Attack_Point)
      .field("right_Leg_Attack_Point", &D::right_Leg_Attack_Point)
      .field("stand_up_Timer", &D::stand_up_Timer)
      .field("wooshSound", &D::wooshSound)
      .field("fall_sound", &D::fall_sound)
      .field("groundHit_Sound", &D::groundHit_Sound)
      .field("dead_Sound", &D::dead_Sound);
  // These strings are the names by which the methods are called, so a rename in C++ must keep
  // them. DeactivateGameobject is needed here for the delayed call in CharacterDied as well.
  c.method("Left_Arm_Attack_ON", &D::Left_Arm_Attack_ON)
      .method("Left_Arm_Attack_OFF", &D::Left_Arm_Attack_OFF)
      .method("Right_Arm_Attack_ON", &D::Right_Arm_Attack_ON)
      .method("Right_Arm_Attack_OFF", &D::Right_Arm_Attack_OFF)
      .method("Left_Leg_Attack_ON", &D::Left_Leg_Attack_ON)
      .method("Left_Leg_Attack_OFF", &D::Left_Leg_Attack_OFF)
      .method("Right_Leg_Attack_ON", &D::Right_Leg_Attack_ON)
      .method("Right_Leg_Attack_OFF", &D::Right_Leg_Attack_OFF)
      .method("TagLeft_Arm", &D::TagLeft_Arm)
      .method("UnTagLeft_Arm", &D::UnTagLeft_Arm)
      .method("TagLeft_Leg", &D::TagLeft_Leg)
      .method("UnTagLeft_Leg", &D::UnTagLeft_Leg)
      .method("resumeIdle", &D::resumeIdle)
      .method("Enemy_standUp", &D::Enemy_standUp)
      .method("Attack_FX_Sound", &D::Attack_FX_Sound)
      .method("CharacterDied_Sound", &D::CharacterDied_Sound)
      .method("Enemy_KnockDown_Sound", &D::Enemy_KnockDown_Sound)
      .method("Enemy_Hit_Sound", &D::Enemy_Hit_Sound)
      .method("DisableMovement", &D::DisableMovement)
      .method("EnableMovement", &D::EnableMovement)
      .method("shakecameraOnFall", &D::shakecameraOnFall)
      .method("CharacterDied", &D::CharacterDied)
      .method("DeactivateGameobject", &D::DeactivateGameobject);
}

void CharacterAnimationDelegate::awake() {
  animationScript = gameObject().getComponent<CharacterAnimation>();
  audioSource = gameObject().getComponent<AudioSource>();
  // Only a model tagged as an enemy looks for a controller. For others enemyMovement stays empty,
  // which turns DisableMovement and EnableMovement into no-ops.
  if (gameObject().compareTag(Tags::ENEMY_TAG)) {
    enemyMovement = gameObject().getComponentInParent<BrawlerController>();
  }
}

void CharacterAnimationDelegate::Left_Arm_Attack_ON() {
  activate(left_Arm_Attack_Point);
}
void CharacterAnimationDelegate::Left_Arm_Attack_OFF() {
  deactivate(left_Arm_Attack_Point);
}
void CharacterAnimationDelegate::Right_Arm_Attack_ON() {
  activate(right_Arm_Attack_Point);
}
void CharacterAnimationDelegate::Right_Arm_Attack_OFF() {
  deactivate(right_Arm_Attack_Point);
}
void CharacterAnimationDelegate::Left_Leg_Attack_ON() {
  activate(left_Leg_Attack_Point);
}
void CharacterAnimationDelegate::Left_Leg_Attack_OFF() {
  deactivate(left_Leg_Attack_Point);
}
void CharacterAnimationDelegate::Right_Leg_Attack_ON() {
  activate(right_Leg_Attack_Point);
}
void CharacterAnimationDelegate::Right_Leg_Attack_OFF() {
  deactivate(right_Leg_Attack_Point);
}

void CharacterAnimationDelegate::TagLeft_Arm() {
  tag(left_Arm_Attack_Point, Tags::LEFT_ARM_TAG);
}
// Untagging ends the knock-down property: later blows from this arm do plain damage until
// TagLeft_Arm runs again.
void CharacterAnimationDelegate::UnTagLeft_Arm() {
  tag(left_Arm_Attack_Point, Tags::UNTAGGED_TAG);
}
void CharacterAnimationDelegate::TagLeft_Leg() {
  tag(left_Leg_Attack_Point, Tags::LEFT_LEG_TAG);
}
void CharacterAnimationDelegate::UnTagLeft_Leg() {
  tag(left_Leg_Attack_Point, Tags::UNTAGGED_TAG);
}

void CharacterAnimationDelegate::resumeIdle() {
  if (CharacterAnimation* a = animationScript.get()) a->resumeAfterJump();
}

// Returns at once; the wait happens in the routine, so the clip's event is not held up.
void CharacterAnimationDelegate::Enemy_standUp() {
  startRoutine(standUpAfterDelay());
}

Routine CharacterAnimationDelegate::standUpAfterDelay() {
  // With the default timer the stand-up trigger comes 2 s after the event. The animation driver is
  // looked at only after the wait, as it may have gone by then.
  co_await WaitForSeconds{stand_up_Timer};
  if (CharacterAnimation* a = animationScript.get()) a->standup();
}

// All sounds share one source, so each call replaces the clip set before it.
void CharacterAnimationDelegate::play(const AssetRef<AudioClip>& sound) {
  AudioSource* source = audioSource.get();
  if (!source) return;
  source->clip = sound;
  source->play();
}

void CharacterAnimationDelegate::Attack_FX_Sound() {
  // Volume belongs to the source and outlasts the clip. The fall and ground-hit sounds set none,
  // so they play at whatever was set last: 0.2 after a strike, 1 after a death sound.
  if (AudioSource* source = audioSource.get()) source->setVolume(0.2f);
  play(wooshSound);
}
void CharacterAnimationDelegate::CharacterDied_Sound() {
  if (AudioSource* source = audioSource.get()) source->setVolume(1);
  play(dead_Sound);
}
void CharacterAnimationDelegate::Enemy_KnockDown_Sound() {
  play(fall_sound);
}
void CharacterAnimationDelegate::Enemy_Hit_Sound() {
  play(groundHit_Sound);
}

// The controller and the layer change together, so an enemy who cannot move also leaves the
// strikable layer, and returns to it when he can. Without a controller the layer is left alone
// too.
void CharacterAnimationDelegate::setMovement(bool enabled, int rootLayer) {
  BrawlerController* controller = enemyMovement.get();
  if (!controller) return;
  controller->setEnabled(enabled);
  if (GameObject* root = gameObject().parent()) root->setLayer(rootLayer);
}

void CharacterAnimationDelegate::DisableMovement() {
  setMovement(false, defaultLayer);
}
void CharacterAnimationDelegate::EnableMovement() {
  setMovement(true, strikableLayer);
}

// The thud of the fall is felt by whatever listens for it (the fighting camera's shake).
void CharacterAnimationDelegate::shakecameraOnFall() {
  // Listeners are looked up anew at each fall, so they need not register, and one created since
  // the last fall is included.
  for (FallImpactListener* listener : engine().findObjectsOfType<FallImpactListener>()) {
    listener->onFallImpact();
  }
}

void CharacterAnimationDelegate::CharacterDied() {
  // Leaves the body in place for 3 s before it is removed.
  invoke("DeactivateGameobject", 3);
}

void CharacterAnimationDelegate::DeactivateGameobject() {
  // Destroys the parent object, despite the name, and does not merely switch it off. A model
  // without a parent stays as it is.
  if (GameObject* root = gameObject().parent()) engine().destroy(*root);
}

}  // namespace vigil::game
