/*
 * Builds input events, one factory for each kind. A factory starts from a default event and sets
 * the type and the fields that kind uses; the others keep their defaults, so events built alike
 * compare equal.
 */
#include "input/InputEvent.h"

namespace vigil {

InputEvent InputEvent::keyDown(KeyCode key) {
  InputEvent e;
  e.type = Type::KeyDown;
  e.key = key;
  return e;
}

InputEvent InputEvent::keyUp(KeyCode key) {
  // Starts from the matching press, so that both fill the same fields, and then replaces the type.
  InputEvent e = keyDown(key);
  e.type = Type::KeyUp;
  return e;
}

InputEvent InputEvent::pointerDown(Vec2 position) {
  InputEvent e;
  e.type = Type::PointerDown;
  e.position = position;
  return e;
}

InputEvent InputEvent::pointerMove(Vec2 position) {
  InputEvent e = pointerDown(position);
  e.type = Type::PointerMove;
  return e;
}

InputEvent InputEvent::pointerUp(Vec2 position) {
  InputEvent e = pointerDown(position);
  e.type = Type::PointerUp;
  return e;
}

InputEvent InputEvent::buttonDown(ControllerButton button) {
  InputEvent e;
  e.type = Type::ControllerButtonDown;
  e.button = button;
  return e;
}

InputEvent InputEvent::buttonUp(ControllerButton button) {
  InputEvent e = buttonDown(button);
  e.type = Type::ControllerButtonUp;
  return e;
}

InputEvent InputEvent::axisMotion(ControllerAxis axis, float value) {
  InputEvent e;
  e.type = Type::ControllerAxisMotion;
  e.axis = axis;
  // Stored as given: the range is up to the caller, as nothing is clamped here.
  e.value = value;
  return e;
}

InputEvent InputEvent::screenSize(int width, int height) {
  InputEvent e;
  e.type = Type::ScreenSize;
  e.width = width;
  e.height = height;
  return e;
}

}  // namespace vigil
