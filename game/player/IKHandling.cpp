/*
 * Looks the animator up once at start, then hands it the right hand's weight and the target's
 * current position in every IK pass.
 */
#include "player/IKHandling.h"

#include "core/ClassBuilder.h"

namespace vigil::game {

void IKHandling::reflect(ClassBuilder& c) {
  c.field("IKWeight", &IKHandling::IKWeight).field("IKTarget", &IKHandling::IKTarget);
}

void IKHandling::start() {
  anim = gameObject().getComponent<Animator>();
}

void IKHandling::onAnimatorIK(Animator& /*animator*/) {
  Animator* a = anim.get();
  // With no animator or no target, the pass sets nothing.
  if (!a || !IKTarget) return;
  a->setIKPositionWeight(IKGoal::RightHand, IKWeight);
  a->setIKPosition(IKGoal::RightHand, IKTarget->transform().position());
}

}  // namespace vigil::game
