/*
 * Fixes the centre once in start and turns the object about it on every update; later moves of the
 * target are not followed.
 */
#include "level/RotateAround.h"

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"

namespace vigil::game {

void RotateAround::reflect(ClassBuilder& c) {
  c.field("target", &RotateAround::target).field("speedMod", &RotateAround::speedMod);
}

void RotateAround::start() {
  if (target) point = target->transform().position();
  transform().lookAt(point);
}

void RotateAround::update() {
  // With speedMod 10 the angle grows by 200 per second at any frame rate.
  transform().rotateAround(point, Vec3(0, 1, 0), 20 * speedMod * Time::deltaTime());
}

}  // namespace vigil::game
