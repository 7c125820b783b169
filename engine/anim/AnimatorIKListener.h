#pragma once

namespace vigil {

class Animator;

// A component on an animator's object that also derives from this is called in every
// inverse-kinematics pass, after the animation pose is applied and before the goals are
// solved: the place to set hand goals that follow moving targets.
class AnimatorIKListener {
 public:
  virtual void onAnimatorIK(Animator& animator) = 0;

 protected:
  ~AnimatorIKListener() = default;
};

}  // namespace vigil
