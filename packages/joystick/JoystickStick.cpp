/*
 * Turns pointer positions within the stick's rectangle into a direction, through follow for both
 * press and drag, and mirrors it in the knob's offset.
 */
#include "joystick/JoystickStick.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace vigil {

void JoystickStick::reflect(ClassBuilder& c) {
  PointerTarget::reflect(c);
  c.field("knob", &JoystickStick::knob_);
}

void JoystickStick::pointerDown(Vec2 position, const Rect& rect) {
  follow(position, rect);
}

void JoystickStick::pointerDrag(Vec2 position, const Rect& rect) {
  follow(position, rect);
}

void JoystickStick::pointerUp(Vec2 /*position*/, bool /*over*/) {
  value_ = Vec2(0, 0);
  placeKnob(Vec2(0, 0));
}

void JoystickStick::follow(Vec2 position, const Rect& rect) {
  const Vec2 radius = rect.size() * 0.5f;
  // An empty rectangle would divide by zero, so the last value stays.
  if (radius.x <= 0 || radius.y <= 0) return;
  Vec2 v = (position - rect.center()) / radius;
  v.y = -v.y;
  const float length = glm::length(v);
  // Outside the circle only the direction counts: (2, 0) becomes (1, 0).
  if (length > 1) v /= length;
  value_ = v;
  const Canvas* canvas = Canvas::rootOf(gameObject());
  const float scale = canvas ? canvas->scale() : 1;
  // Flips y back to downward and turns pixels into canvas units: a 160-pixel radius at scale 2
  // moves the knob at most 80.
  placeKnob(Vec2(v.x, -v.y) * radius / scale);
}

void JoystickStick::placeKnob(Vec2 canvasOffset) {
  GameObject* knob = knob_.get();
  if (!knob) return;
  if (auto* rt = knob->getComponent<RectTransform>()) rt->setOffset(canvasOffset);
}

}  // namespace vigil
