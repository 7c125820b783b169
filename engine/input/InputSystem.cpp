/*
 * Turns queued events into the state one frame reads: a byte of flags for each key and button,
 * stick values, the pointer and two smoothed axes. consume works in a fixed order: settle clears
 * the last frame's edges, apply takes events from the front of the queue until one has to wait,
 * updateAxes works from the result, and the pointer is copied as this frame may see it. Held and
 * game frames share that path, with heldFrame_ telling them apart.
 */
#include "input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "math/Mathf.h"

namespace vigil {
namespace {

InputSystem* currentInput = nullptr;

// Whichever source is pushed further wins, so a resting stick does not mute the keyboard.
float stronger(float a, float b) {
  return std::abs(a) >= std::abs(b) ? a : b;
}

}  // namespace

InputSystem::InputSystem(const FrameClock& clock) : clock_(clock) {
  if (currentInput) Log::error("a second input system was created while one is running");
  currentInput = this;
}

InputSystem::~InputSystem() {
  // An older system destroyed after a newer one took over must leave the newer one in place.
  if (currentInput == this) currentInput = nullptr;
}

InputSystem* InputSystem::currentOrNull() {
  return currentInput;
}

void InputSystem::push(const InputEvent& event) {
  if (!feed_) queue_.push_back(event);
}

void InputSystem::consume(bool heldFrame) {
  // Set first, because settle, change and visible all read it.
  heldFrame_ = heldFrame;
  for (auto& k : keys_) settle(k);
  for (auto& b : buttons_) settle(b);
  // The pointer keeps its held state in its own struct, so it is lent to a byte here to pass
  // through the same settle rules as a key.
  uint8_t p = static_cast<uint8_t>(pointerFlags_ | (pointer_.held ? held : 0));
  settle(p);
  pointerFlags_ = static_cast<uint8_t>(p & (holders | owedRelease));
  pointer_.down = false;
  pointer_.up = (p & released) != 0;
  pointer_.delta = Vec2(0, 0);

  const uint64_t frame = clock_.frameCount;
  if (feed_) feed_(frame, queue_);
  size_t applied = 0;
  // A refused event stops the loop and stays at the front, so the order of events is kept. The tap
  // gets the frame an event takes effect in, which can be later than the first one after its push.
  while (applied < queue_.size() && apply(queue_[applied])) {
    if (tap_) tap_(frame, queue_[applied]);
    ++applied;
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
  updateAxes();

  shown_ = pointer_;
  if (!visible(pointerFlags_)) {
    // The game sees the pointer hover until the holder's press is over.
    shown_.down = shown_.held = shown_.up = false;
    shown_.delta = Vec2(0, 0);
  }
}

// The holders mark goes one frame after held does, so the frame of the release is still hidden. A
// game press let go in a held frame goes from 1 to 20 (released and owedRelease), to 16 if another
// held frame follows, then to 4 in the game frame, where keyUp reports it.
void InputSystem::settle(uint8_t& f) const {
  if ((f & held) == 0) f &= static_cast<uint8_t>(~holders);
  f &= held | holders | owedRelease;
  if (!heldFrame_ && (f & owedRelease)) f = static_cast<uint8_t>((f & ~owedRelease) | released);
}

template <class Array, class E>
bool InputSystem::change(Array& flags, E which, bool down) const {
  auto& f = flags[static_cast<size_t>(which)];
  // A repeat of the current state is used up without effect. Testing this before the edges keeps a
  // repeated press from holding up the queue.
  if (down == ((f & held) != 0)) return true;
  // A press and release pushed together need two frames: the press leaves an edge, so the release
  // waits until settle has cleared it.
  if (f & (pressed | released)) return false;
  if (down) {
    f = static_cast<uint8_t>(held | pressed | (heldFrame_ ? holders : 0) | (f & owedRelease));
  } else {
    const bool owed = heldFrame_ && (f & holders) == 0;
    f = static_cast<uint8_t>(released | (f & holders) | (owed ? owedRelease : 0));
  }
  return true;
}

bool InputSystem::apply(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
      // True takes the event off the queue; false would leave it there, blocking those behind it.
      if (e.key == KeyCode::None || e.key >= KeyCode::Count) return true;
      return change(keys_, e.key, e.type == T::KeyDown);
    case T::ControllerButtonDown:
    case T::ControllerButtonUp:
      if (e.button >= ControllerButton::Count) return true;
      return change(buttons_, e.button, e.type == T::ControllerButtonDown);
    case T::ControllerAxisMotion:
      if (e.axis < ControllerAxis::Count) {
        sticks_[static_cast<size_t>(e.axis)] = Mathf::clamp(e.value, -1.0f, 1.0f);
      }
      return true;
    case T::PointerDown:
      if (pointer_.held) {
        pointer_.delta += e.position - pointer_.position;
      } else {
        if (pointer_.up) return false;
        pointer_.held = pointer_.down = true;
        pointer_.pressPosition = e.position;
        if (heldFrame_) pointerFlags_ |= holders;
      }
      pointer_.position = e.position;
      return true;
    case T::PointerMove:
      if (pointer_.held) pointer_.delta += e.position - pointer_.position;
      pointer_.position = e.position;
      return true;
    case T::PointerUp:
      if (pointer_.held) {
        if (pointer_.down) return false;
        pointer_.delta += e.position - pointer_.position;
        pointer_.held = false;
        pointer_.up = true;
        if (heldFrame_ && (pointerFlags_ & holders) == 0) pointerFlags_ |= owedRelease;
      }
      pointer_.position = e.position;
      return true;
    case T::ScreenSize:
      if (e.width > 0 && e.height > 0) {
        screen_ = Vec2(static_cast<float>(e.width), static_cast<float>(e.height));
      }
      return true;
  }
  return true;
}

float InputSystem::controllerAxis(ControllerAxis axis) const {
  if (axis >= ControllerAxis::Count) return 0;
  const float v = sticks_[static_cast<size_t>(axis)];
  const float dz = settings_.deadZone;
  // A dead zone of 1 would divide by zero below. With 0.19, a stick at 0.595 gives 0.405 / 0.81 =
  // 0.5.
  if (std::abs(v) <= dz || dz >= 1) return 0;
  return Mathf::sign(v) * (std::abs(v) - dz) / (1 - dz);
}

void InputSystem::updateAxes() {
  const auto digital = [this](KeyCode neg1, KeyCode neg2, ControllerButton negPad, KeyCode pos1,
                              KeyCode pos2, ControllerButton posPad) {
    const bool neg = key(neg1) || key(neg2) || button(negPad);
    const bool pos = key(pos1) || key(pos2) || button(posPad);
    return static_cast<float>(pos) - static_cast<float>(neg);
  };
  axes_[0].raw = stronger(digital(KeyCode::A, KeyCode::LeftArrow, ControllerButton::DpadLeft,
                                  KeyCode::D, KeyCode::RightArrow, ControllerButton::DpadRight),
                          controllerAxis(ControllerAxis::LeftX));
  // Controllers report down as positive; the game's Vertical is up.
  axes_[1].raw = stronger(digital(KeyCode::S, KeyCode::DownArrow, ControllerButton::DpadDown,
                                  KeyCode::W, KeyCode::UpArrow, ControllerButton::DpadUp),
                          -controllerAxis(ControllerAxis::LeftY));

  // The cap limits how far one long frame can carry an axis. At sensitivity 3 and a frame of 1/60
  // s the step is 0.05, so going from 0 to 1 takes about 20 frames.
  const auto dt = static_cast<float>(std::min(clock_.unscaledDeltaTime, FrameClock::maxDeltaTime));
  for (SmoothedAxis& a : axes_) {
    // Turning round starts from the centre at once rather than gliding back through it.
    if (a.raw * a.value < 0) a.value = 0;
    a.value = Mathf::moveTowards(a.value, a.raw, settings_.sensitivity * dt);
  }
}

const InputSystem::SmoothedAxis* InputSystem::findAxis(std::string_view name) const {
  for (const SmoothedAxis& a : axes_) {
    if (name == a.name) return &a;
  }
  if (unknownAxes_.insert(std::string(name)).second) {
    Log::error("input axis '" + std::string(name) + "' is not set up (axes: Horizontal, Vertical)");
  }
  return nullptr;
}

float InputSystem::axis(std::string_view name) const {
  const SmoothedAxis* a = findAxis(name);
  return a ? a->value : 0;
}

float InputSystem::axisRaw(std::string_view name) const {
  const SmoothedAxis* a = findAxis(name);
  return a ? a->raw : 0;
}

}  // namespace vigil
