#pragma once

#include "anim/Animator.h"
#include "anim/AnimatorIKListener.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// Pulls a humanoid's right hand toward a target in every inverse-kinematics pass, as strongly
// as `IKWeight` says (0 leaves the animated hand alone, 1 puts it on the target where the arm
// reaches).
class IKHandling : public Component, public AnimatorIKListener {
 public:
  float IKWeight = 1;
  Ref<GameObject> IKTarget;
  Ref<Animator> anim;

  static void reflect(ClassBuilder& c);
  void start() override;
  void onAnimatorIK(Animator& animator) override;
};

}  // namespace vigil::game
