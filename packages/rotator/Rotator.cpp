/*
 * Multiplies a small turn, sized by the frame's delta time, onto the right of the local rotation,
 * so the axis turns with the object.
 */
#include "rotator/Rotator.h"

#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "math/Rotation.h"

namespace vigil {

void Rotator::reflect(ClassBuilder& c) {
  c.field("axis", &Rotator::axis_).field("degreesPerSecond", &Rotator::degreesPerSecond_);
}

void Rotator::update() {
  Transform& t = transform();
  t.setLocalRotation(t.localRotation() *
                     Rotation::angleAxis(degreesPerSecond_ * Time::deltaTime(), axis_));
}

}  // namespace vigil
