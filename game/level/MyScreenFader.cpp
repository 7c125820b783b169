/*
 * Plays a fade in two halves by flipping two animator flags: startFade raises "start" and
 * schedules endFade by name, which swaps it for "resume" after transitionTime seconds. start has
 * to find the animator first; without one the flags are skipped.
 */
#include "level/MyScreenFader.h"

#include "anim/Animator.h"
#include "core/ClassBuilder.h"
#include "core/GameObject.h"

namespace vigil::game {

void MyScreenFader::reflect(ClassBuilder& c) {
  c.field("transitionTime", &MyScreenFader::transitionTime)
      .method("startFade", &MyScreenFader::startFade)
      .method("endFade", &MyScreenFader::endFade);
}

void MyScreenFader::start() {
  anim = gameObject().getComponent<Animator>();
}

void MyScreenFader::startFade() {
  if (gameObject().childCount() > 0) gameObject().child(0).setActive(true);
  if (anim) {
    anim->setBool("start", true);
    anim->setBool("resume", false);
  }
  invoke("endFade", transitionTime);
}

void MyScreenFader::endFade() {
  if (!anim) return;
  anim->setBool("resume", true);
  anim->setBool("start", false);
}

}  // namespace vigil::game
