/*
 * Answers each axis or button query afresh from the keyboard, controller, pointer and on-screen
 * controls, keeping no state but the set of names already reported. An axis takes its strongest
 * source; a button is down if one of its sources is. On-screen controls are found through the UI's
 * pressed target, so they count only while there is a current UiSystem.
 */
#include "joystick/Joystick.h"

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "core/Log.h"
#include "input/Input.h"
#include "joystick/JoystickButton.h"
#include "joystick/JoystickStick.h"
#include "math/Mathf.h"
#include "ui/UiSystem.h"

namespace vigil {
namespace {

struct VirtualButton {
  std::string_view name;
  KeyCode key;
  ControllerButton pad;
};

constexpr std::array<VirtualButton, 3> buttons = {{
    {"Jump", KeyCode::Space, ControllerButton::A},
    {"punch", KeyCode::J, ControllerButton::X},
    {"kick", KeyCode::K, ControllerButton::B},
}};

constexpr float referenceHeight = 1080;

// The UI has one pressed target, so the stick and a button never answer at the same time; null
// covers no UI, no press and a target of another type.
template <class T>
T* pressedOnScreen() {
  const UiSystem* ui = UiSystem::currentOrNull();
  return ui ? dynamic_cast<T*>(ui->pressedTarget()) : nullptr;
}

// The sign survives: -0.8 against 0.5 gives -0.8, and a tie goes to the first.
float stronger(float a, float b) {
  return std::abs(a) >= std::abs(b) ? a : b;
}

// A drag over the open screen, not one that began on a button or the stick.
float drag(float pixels) {
  const UiSystem* ui = UiSystem::currentOrNull();
  if (!Input::pointer().held || (ui && ui->pressBeganOverUi())) return 0;
  // Scales with the screen height: at 2160 pixels a full push takes 80, so a 40-pixel drag reads
  // 0.5.
  const float unit = Joystick::dragUnit * Input::screenSize().y / referenceHeight;
  return Mathf::clamp(pixels / unit, -1.0f, 1.0f);
}

void reportUnknown(const char* what, std::string_view name) {
  // Lasts for the whole run, so a name read every frame logs once; axes and buttons share it.
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second) {
    Log::error(std::string("joystick ") + what + " '" + std::string(name) + "' does not exist");
  }
}

// Names match by exact case: "punch" is found, "Punch" is reported.
const VirtualButton* findButton(std::string_view name) {
  for (const VirtualButton& b : buttons) {
    if (b.name == name) return &b;
  }
  reportUnknown("button", name);
  return nullptr;
}

}  // namespace

float Joystick::getAxis(std::string_view name) {
  const JoystickStick* stick = pressedOnScreen<JoystickStick>();
  const Vec2 onScreen = stick ? stick->value() : Vec2(0, 0);
  if (name == "Horizontal") return stronger(Input::getAxisRaw("Horizontal"), onScreen.x);
  if (name == "Vertical") return stronger(Input::getAxisRaw("Vertical"), onScreen.y);
  const Vec2 delta = Input::pointer().delta;
  if (name == "Mouse X") {
    return stronger(drag(delta.x), Input::getControllerAxis(ControllerAxis::RightX));
  }
  // Screen y grows downward and sticks report down as positive; the game's up is positive.
  if (name == "Mouse Y") {
    return stronger(drag(-delta.y), -Input::getControllerAxis(ControllerAxis::RightY));
  }
  reportUnknown("axis", name);
  return 0;
}

bool Joystick::getButtonDown(std::string_view name) {
  const VirtualButton* b = findButton(name);
  if (!b) return false;
  const JoystickButton* onScreen = pressedOnScreen<JoystickButton>();
  return Input::getKeyDown(b->key) || Input::getControllerButtonDown(b->pad) ||
         (onScreen && onScreen->buttonName() == name && onScreen->pressedThisFrame());
}

bool Joystick::getButton(std::string_view name) {
  const VirtualButton* b = findButton(name);
  if (!b) return false;
  const JoystickButton* onScreen = pressedOnScreen<JoystickButton>();
  return Input::getKey(b->key) || Input::getControllerButton(b->pad) ||
         (onScreen && onScreen->buttonName() == name);
}

}  // namespace vigil
