/*
 * Turns controller buttons and axes into names and back. Both directions share two tables in which
 * a name's place is its enum value, so toString indexes them and the lookups search them.
 */
#include "input/Controller.h"

#include <array>

namespace vigil {
namespace {

// Must keep the order of ControllerButton. Leaving out an entry would still compile, with a null
// pointer at the end.
constexpr std::array<const char*, controllerButtonCount> buttonNames = {
    "A",
    "B",
    "X",
    "Y",
    "Back",
    "Guide",
    "Start",
    "LeftStick",
    "RightStick",
    "LeftShoulder",
    "RightShoulder",
    "DpadUp",
    "DpadDown",
    "DpadLeft",
    "DpadRight",
    "Misc1",
    "Paddle1",
    "Paddle2",
    "Paddle3",
    "Paddle4",
    "Touchpad",
};

constexpr std::array<const char*, controllerAxisCount> axisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight",
};

template <class E, size_t N>
std::optional<E> lookUp(const std::array<const char*, N>& names, std::string_view name) {
  // The match is exact: "X" gives the value 2, "x" gives nothing.
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

const char* toString(ControllerButton button) {
  // A negative value turns into a huge index, so it too ends up as "?".
  const auto i = static_cast<size_t>(button);
  return i < buttonNames.size() ? buttonNames[i] : "?";
}

const char* toString(ControllerAxis axis) {
  const auto i = static_cast<size_t>(axis);
  return i < axisNames.size() ? axisNames[i] : "?";
}

std::optional<ControllerButton> controllerButtonNamed(std::string_view name) {
  return lookUp<ControllerButton>(buttonNames, name);
}

std::optional<ControllerAxis> controllerAxisNamed(std::string_view name) {
  return lookUp<ControllerAxis>(axisNames, name);
}

}  // namespace vigil
