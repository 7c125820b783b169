/*
 * Runs a countdown that jitters the object's local position while should_Shake is set, then
 * restores position and duration for the next shake.
 */
#include "cameras/ShakeCamera.h"

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "math/Random.h"

namespace vigil::game {

void ShakeCamera::reflect(ClassBuilder& c) {
  c.field("power", &ShakeCamera::power)
      .field("duration", &ShakeCamera::duration)
      .field("slowDownAmount", &ShakeCamera::slowDownAmount)
      .method("ShouldShake", static_cast<void (ShakeCamera::*)(bool)>(&ShakeCamera::ShouldShake));
}

void ShakeCamera::start() {
  // Read once, so this must be the resting place: a shake jitters round it and ends on it.
  startPosition = transform().localPosition();
  initialDuaration = duration;
}

void ShakeCamera::update() {
  if (!should_Shake) return;
  if (duration > 0) {
    // Offsetting from the stored rest position, not the current one, keeps the jitter from
    // drifting away.
    transform().setLocalPosition(startPosition + Random::global().insideUnitSphere() * power);
    duration -= Time::deltaTime() * slowDownAmount;
  } else {
    should_Shake = false;
    duration = initialDuaration;
    transform().setLocalPosition(startPosition);
  }
}

}  // namespace vigil::game
