/*
 * Passes a fall impact on to the referenced ShakeCamera, provided this component is active and
 * enabled.
 */
#include "cameras/ShakeOnFall.h"

#include "core/ClassBuilder.h"

namespace vigil::game {

void ShakeOnFall::reflect(ClassBuilder& c) {
  c.field("shake", &ShakeOnFall::shake);
}

void ShakeOnFall::onFallImpact() {
  if (!isActiveAndEnabled()) return;
  if (ShakeCamera* s = shake.get()) s->ShouldShake(true);
}

}  // namespace vigil::game
