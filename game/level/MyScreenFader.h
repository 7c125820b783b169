#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class Animator;
class ClassBuilder;
}  // namespace vigil

namespace vigil::game {

// A screen transition played by the animator on its own object: a cover, and after
// `transitionTime` seconds the reveal.
class MyScreenFader : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<Animator> anim;  // taken from the own object at the start
  float transitionTime = 2.5f;

  void start() override;

  void startFade();
  void endFade();
};

}  // namespace vigil::game
