/*
 * Sums pedal, key and controller readings into one throttle, brake and steer triple and hands it
 * to the vehicle controller on the same object at each update, doing nothing when there is none.
 */
#include "vehicle/VehicleDriverInput.h"

#include "core/GameObject.h"
#include "input/Input.h"
#include "math/Mathf.h"
#include "vehicle/VehicleController.h"

namespace vigil {
namespace {

float held(bool down) {
  return down ? 1.0f : 0.0f;
}

}  // namespace

void VehicleDriverInput::reflect(ClassBuilder& c) {
  c.method("Accelerate", &VehicleDriverInput::accelerate)
      .method("Reverse", &VehicleDriverInput::reverse)
      .method("Brake", &VehicleDriverInput::brake);
}

void VehicleDriverInput::update() {
  auto* vehicle = gameObject().getComponent<VehicleController>();
  if (!vehicle) return;
  // Pedal and keys are or-ed and count once, but the trigger adds to them, so the clamp must come
  // after the subtraction: W with the trigger at 0.5 gives 1.5, S takes off 1, and the throttle is
  // 0.5.
  const float ahead =
      held(accelerate_ || Input::getKey(KeyCode::W) || Input::getKey(KeyCode::UpArrow)) +
      Input::getControllerAxis(ControllerAxis::TriggerRight);
  const float back =
      held(reverse_ || Input::getKey(KeyCode::S) || Input::getKey(KeyCode::DownArrow)) +
      Input::getControllerAxis(ControllerAxis::TriggerLeft);
  const float steer = held(Input::getKey(KeyCode::D) || Input::getKey(KeyCode::RightArrow)) -
                      held(Input::getKey(KeyCode::A) || Input::getKey(KeyCode::LeftArrow)) +
                      Input::getControllerAxis(ControllerAxis::LeftX);
  const bool braking =
      brake_ || Input::getKey(KeyCode::Space) || Input::getControllerButton(ControllerButton::A);
  vehicle->setInput(
      {Mathf::clamp(ahead - back, -1.0f, 1.0f), held(braking), Mathf::clamp(steer, -1.0f, 1.0f)});
}

}  // namespace vigil
