/*
 * Decides once per late update whether the carrier is in play, then switches the children to match
 * and, if so, moves above it.
 */
#include "level/RideAlong.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "level/SceneSwitches.h"

namespace vigil::game {

void RideAlong::reflect(ClassBuilder& c) {
  c.field("target", &RideAlong::target)
      .field("hiddenWhile", &RideAlong::hiddenWhile)
      .field("height", &RideAlong::height);
}

void RideAlong::lateUpdate() {
  const GameObject* carrier = target.get();
  const GameObject* hider = hiddenWhile.get();
  const bool inPlay =
      carrier && carrier->activeInHierarchy() && !(hider && hider->activeInHierarchy());
  // Switches the children and leaves this object active, so the check can go on.
  showChildren(gameObject(), inPlay);
  if (inPlay) transform().setPosition(carrier->transform().position() + Vec3(0, height, 0));
}

}  // namespace vigil::game
