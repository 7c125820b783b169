/*
 * Forwards each query to the current InputSystem and keeps no input state of its own. Without a
 * system the calls fall back to neutral answers.
 */
#include "input/Input.h"

#include "input/InputSystem.h"

namespace vigil {
namespace {

// Asked for again on each call, so no pointer to an earlier system is kept here.
const InputSystem* input() {
  return InputSystem::currentOrNull();
}

}  // namespace

float Input::getAxis(std::string_view name) {
  return input() ? input()->axis(name) : 0;
}

float Input::getAxisRaw(std::string_view name) {
  return input() ? input()->axisRaw(name) : 0;
}

bool Input::getKey(KeyCode key) {
  return input() && input()->key(key);
}

bool Input::getKeyDown(KeyCode key) {
  return input() && input()->keyDown(key);
}

bool Input::getKeyUp(KeyCode key) {
  return input() && input()->keyUp(key);
}

bool Input::getControllerButton(ControllerButton button) {
  return input() && input()->button(button);
}

bool Input::getControllerButtonDown(ControllerButton button) {
  return input() && input()->buttonDown(button);
}

float Input::getControllerAxis(ControllerAxis axis) {
  return input() ? input()->controllerAxis(axis) : 0;
}

const Pointer& Input::pointer() {
  // Static because the caller gets a reference, which has to outlive this call.
  static const Pointer idle;
  return input() ? input()->pointer() : idle;
}

Vec2 Input::screenSize() {
  return input() ? input()->screenSize()
                 : Vec2(InputSystem::defaultScreenWidth, InputSystem::defaultScreenHeight);
}

}  // namespace vigil
