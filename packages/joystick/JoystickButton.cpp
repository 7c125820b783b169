/*
 * Stamps a press with the frame number and compares it later, so nothing has to clear it.
 */
#include "joystick/JoystickButton.h"

#include "core/ClassBuilder.h"
#include "core/Engine.h"

namespace vigil {

void JoystickButton::reflect(ClassBuilder& c) {
  PointerTarget::reflect(c);
  c.field("button", &JoystickButton::button_);
}

bool JoystickButton::pressedThisFrame() const {
  // Zero means never pressed, so it can't match frame 0.
  return pressFrame_ != 0 && pressFrame_ == engine().clock().frameCount;
}

void JoystickButton::pointerDown(Vec2 /*position*/, const Rect& /*rect*/) {
  pressFrame_ = engine().clock().frameCount;
}

}  // namespace vigil
