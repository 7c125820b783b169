#pragma once

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/Asset.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "player/BrawlerController.h"
#include "player/CharacterAnimation.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// Receives a fighter's animation events: the strike clips switch the limbs' hit spheres on and
// off and tag the knock-down ones, the reaction clips play their sounds, switch an enemy's
// controller off while he lies on the ground and remove the body after death.
class CharacterAnimationDelegate : public Component {
 public:
  Ref<GameObject> left_Arm_Attack_Point;
  Ref<GameObject> right_Arm_Attack_Point;
  Ref<GameObject> left_Leg_Attack_Point;
  Ref<GameObject> right_Leg_Attack_Point;
  float stand_up_Timer = 2;
  Ref<CharacterAnimation> animationScript;
  Ref<AudioSource> audioSource;
  AssetRef<AudioClip> wooshSound;
  AssetRef<AudioClip> fall_sound;
  AssetRef<AudioClip> groundHit_Sound;
  AssetRef<AudioClip> dead_Sound;
  Ref<BrawlerController> enemyMovement;

  static void reflect(ClassBuilder& c);
  void awake() override;

  void Left_Arm_Attack_ON();
  void Left_Arm_Attack_OFF();
  void Right_Arm_Attack_ON();
  void Right_Arm_Attack_OFF();
  void Left_Leg_Attack_ON();
  void Left_Leg_Attack_OFF();
  void Right_Leg_Attack_ON();
  void Right_Leg_Attack_OFF();
  void TagLeft_Arm();
  void UnTagLeft_Arm();
  void TagLeft_Leg();
  void UnTagLeft_Leg();
  void resumeIdle();
  void Enemy_standUp();
  void Attack_FX_Sound();
  void CharacterDied_Sound();
  void Enemy_KnockDown_Sound();
  void Enemy_Hit_Sound();
  void DisableMovement();
  void EnableMovement();
  void shakecameraOnFall();
  void CharacterDied();
  void DeactivateGameobject();

 private:
  Routine standUpAfterDelay();
  void play(const AssetRef<AudioClip>& sound);
  void setMovement(bool enabled, int rootLayer);
};

}  // namespace vigil::game
