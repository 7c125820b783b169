/*
 * Moves the scale toward a target on each update and picks the next target on arrival. With a
 * start size of 3 and a minimum of 1 the factor goes 3, 2, 1 and then swings between 2 and 1.
 */
#include "level/ScalingObject.h"

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/Transform.h"
#include "math/Mathf.h"

namespace vigil::game {

void ScalingObject::reflect(ClassBuilder& c) {
  c.field("startSize", &ScalingObject::startSize)
      .field("minSize", &ScalingObject::minSize)
      .field("maxSize", &ScalingObject::maxSize)
      .field("speed", &ScalingObject::speed)
      .method("ChangeSize", &ScalingObject::ChangeSize);
}

void ScalingObject::start() {
  // Read before the scale is overwritten, as every later target is a multiple of it.
  baseScale = transform().localScale();
  transform().setLocalScale(startSize * baseScale);
  currScale = startSize;
  targetScale = startSize * baseScale;
}

void ScalingObject::update() {
  Transform& t = transform();
  t.setLocalScale(Mathf::moveTowards(t.localScale(), targetScale, speed * Time::deltaTime()));
  if (Mathf::vecEqual(t.localScale(), targetScale)) ChangeSize(false);
  // At factor 1 both checks hold: the first is clamped at 1, this one then raises it to 2.
  if (Mathf::vecEqual(t.localScale(), baseScale)) ChangeSize(true);
}

void ScalingObject::ChangeSize(bool bigger) {
  currScale = Mathf::clamp(currScale + (bigger ? 1.0f : -1.0f), minSize, maxSize);
  targetScale = currScale * baseScale;
}

}  // namespace vigil::game
