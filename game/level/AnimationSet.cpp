/*
 * Drives an animator's flags: goBack() and goBackAgain() schedule each other without end once
 * start() has set them off, and a player entering a "pole" sets "goUp", which nothing here clears.
 */
#include "level/AnimationSet.h"

#include "anim/Animator.h"
#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "physics/Collider.h"
#include "state/Tags.h"

namespace vigil::game {

void AnimationSet::reflect(ClassBuilder& c) {
  c.field("animator", &AnimationSet::animator)
      .field("time", &AnimationSet::time)
      .method("goBack", &AnimationSet::goBack)
      .method("goBackAgain", &AnimationSet::goBackAgain);
}

void AnimationSet::start() {
  // With a time of 4, "goBack" turns true at 4 s, false at 8 s and true again at 12 s. The timers
  // keep going without an animator.
  invoke("goBack", time);
}

void AnimationSet::goBack() {
  if (animator) animator->setBool("goBack", true);
  invoke("goBackAgain", time);
}

void AnimationSet::goBackAgain() {
  if (animator) animator->setBool("goBack", false);
  invoke("goBack", time);
}

void AnimationSet::onTriggerEnter(Collider& other) {
  Log::info("Obstacles:OnTriggerEnter: other is: " + other.gameObject().name());
  if (gameObject().compareTag("pole") && other.gameObject().compareTag(Tags::PLAYER_TAG) &&
      animator) {
    animator->setBool("goUp", true);
  }
}

}  // namespace vigil::game
