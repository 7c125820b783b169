#pragma once

#include <vector>

#include "core/EngineSystem.h"

namespace vigil {

class Animator;
class ComponentRegistry;

// The frame's animation stage: every enabled animator on an active object, in the order they
// were enabled, advances its state machine, applies its pose, calls its events and runs its IK
// pass. One exists at a time; animators join it when enabled.
class Animation : public EngineSystem {
 public:
  Animation();
  ~Animation() override;
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  // Null when no animation system exists.
  static Animation* current();
  // Lets scene files name Animator, RigBody and BoneShape.
  static void registerComponents(ComponentRegistry& registry);

  void add(Animator& animator);
  void remove(Animator& animator);

  void animate(float dt) override;

 private:
  void closeHoles();

  // Animators leaving during a pass leave a hole that the next pass closes, so the pass can
  // go on by index whatever its events switch off.
  std::vector<Animator*> animators_;
  bool holes_ = false;
};

}  // namespace vigil
