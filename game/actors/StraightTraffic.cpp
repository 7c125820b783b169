/*
 * Rewrites the local rotation each frame, keeping only its y angle.
 */
#include "actors/StraightTraffic.h"

#include "core/Transform.h"

namespace vigil::game {

void StraightTraffic::update() {
  Transform& t = transform();
  t.setLocalEulerAngles({0, t.localEulerAngles().y, 0});
}

}  // namespace vigil::game
