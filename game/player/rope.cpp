/*
 * Takes target1 as the anchor at start, then rewrites the line's two end points every frame.
 */
#include "player/rope.h"

#include "core/ClassBuilder.h"

namespace vigil::game {

void rope::reflect(ClassBuilder& c) {
  c.field("bob", &rope::bob).field("target1", &rope::target1).field("hasParent", &rope::hasParent);
}

void rope::start() {
  curTarget = target1;
  draw();
}

void rope::update() {
  draw();
}

void rope::draw() {
  // Looked up on every draw, so a line renderer added later is picked up.
  lr = gameObject().getComponent<LineRenderer>();
  LineRenderer* line = lr.get();
  if (!line) return;
  if (line->positions.size() < 2) line->positions.resize(2);
  // An end whose object is absent keeps its last point.
  if (const GameObject* anchor = curTarget.get()) line->positions[0] = point(*anchor);
  if (const GameObject* weight = bob.get()) line->positions[1] = point(*weight);
}

Vec3 rope::point(const GameObject& end) const {
  const Vec3 world = end.transform().position();
  return hasParent ? transform().inverseTransformPoint(world) : world;
}

}  // namespace vigil::game
