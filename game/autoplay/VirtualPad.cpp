#include "autoplay/VirtualPad.h"

#include <cmath>

#include "input/InputSystem.h"
#include "math/Mathf.h"

namespace vigil::game {
namespace {

// Changes smaller than this are not reported: a recording of the run stays small.
constexpr float smallestChange = 0.01f;

}  // namespace

void VirtualPad::setAxis(ControllerAxis axis, float deflection) {
  const auto i = static_cast<size_t>(axis);
  if (i >= sent_.size()) return;
  // The input system takes the dead zone out again, so push past it.
  const float deadZone = input_.axisSettings().deadZone;
  const float wanted = Mathf::clamp(deflection, -1.0f, 1.0f);
  const float raw =
      wanted == 0 ? 0 : Mathf::sign(wanted) * (deadZone + (1 - deadZone) * std::abs(wanted));
  if (std::abs(raw - sent_[i]) < smallestChange && (raw != 0 || sent_[i] == 0)) return;
  sent_[i] = raw;
  input_.push(InputEvent::axisMotion(axis, raw));
}

void VirtualPad::hold(ControllerButton button, bool down) {
  const auto i = static_cast<size_t>(button);
  if (i >= held_.size() || held_[i] == down) return;
  held_[i] = down;
  input_.push(down ? InputEvent::buttonDown(button) : InputEvent::buttonUp(button));
}

void VirtualPad::tap(ControllerButton button) {
  hold(button, true);
  hold(button, false);
}

void VirtualPad::touch(Vec2 point) {
  input_.push(InputEvent::pointerDown(point));
  input_.push(InputEvent::pointerUp(point));
}

void VirtualPad::release() {
  for (size_t i = 0; i < sent_.size(); ++i) setAxis(static_cast<ControllerAxis>(i), 0);
  for (size_t i = 0; i < held_.size(); ++i) hold(static_cast<ControllerButton>(i), false);
}

}  // namespace vigil::game
