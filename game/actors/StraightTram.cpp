/*
 * Overwrites the local rotation each frame with one fixed heading.
 */
#include "actors/StraightTram.h"

#include "core/Transform.h"

namespace vigil::game {

void StraightTram::update() {
  transform().setLocalEulerAngles({0, 90, 0});
}

}  // namespace vigil::game
