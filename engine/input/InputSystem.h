#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/EngineSystem.h"
#include "core/FrameClock.h"
#include "input/Controller.h"
#include "input/InputEvent.h"
#include "input/KeyCode.h"
#include "input/Pointer.h"

namespace vigil {

// The engine's input: events pushed by the platform layer are applied at the start of the next
// frame, so a press or release is visible for exactly the frame it lands in, to every update and
// every fixed step of that frame. A second change of the same key, button or pointer waits for
// the frame after, together with every event behind it, so no press is ever lost.
class InputSystem : public EngineSystem {
 public:
  struct AxisSettings {
    float sensitivity = 3;   // units per second the smoothed axes move toward their target
    float deadZone = 0.19f;  // stick deflection read as centred
  };
  // Sees every event in the frame it is applied (recording).
  using Tap = std::function<void(uint64_t frame, const InputEvent& event)>;
  // Supplies the events of a frame instead of the platform (replays).
  using Feed = std::function<void(uint64_t frame, std::vector<InputEvent>& queue)>;

  static constexpr int defaultScreenWidth = 1920;
  static constexpr int defaultScreenHeight = 1080;

  explicit InputSystem(const FrameClock& clock);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem* currentOrNull();

  // Queues an event for the next frame. While a feed is set, events from elsewhere are dropped.
  void push(const InputEvent& event);
  void setTap(Tap tap) { tap_ = std::move(tap); }
  void setFeed(Feed feed) { feed_ = std::move(feed); }

  void beginFrame() override;

  bool key(KeyCode key) const { return has(keys_, key, held); }
  bool keyDown(KeyCode key) const { return has(keys_, key, pressed); }
  bool keyUp(KeyCode key) const { return has(keys_, key, released); }
  bool button(ControllerButton b) const { return has(buttons_, b, held); }
  bool buttonDown(ControllerButton b) const { return has(buttons_, b, pressed); }
  bool buttonUp(ControllerButton b) const { return has(buttons_, b, released); }
  // A stick axis with the dead zone taken out (rescaled to reach 1 at full deflection).
  float controllerAxis(ControllerAxis axis) const;
  const Pointer& pointer() const { return pointer_; }
  Vec2 screenSize() const { return screen_; }

  // "Horizontal" (right positive) and "Vertical" (up positive), smoothed; an unknown name logs
  // one error and reads 0.
  float axis(std::string_view name) const;
  float axisRaw(std::string_view name) const;
  AxisSettings& axisSettings() { return settings_; }

 private:
  enum Flag : uint8_t { held = 1, pressed = 2, released = 4 };
  struct SmoothedAxis {
    const char* name;
    float raw = 0;
    float value = 0;
  };

  template <class Array, class E>
  static bool has(const Array& flags, E which, Flag flag) {
    const auto i = static_cast<size_t>(which);
    return i < flags.size() && (flags[i] & flag) != 0;
  }
  // False when the event would change something a second time this frame.
  bool apply(const InputEvent& event);
  template <class Array, class E>
  static bool change(Array& flags, E which, bool down);
  void updateAxes();
  const SmoothedAxis* findAxis(std::string_view name) const;

  const FrameClock& clock_;
  AxisSettings settings_;
  std::array<uint8_t, keyCodeCount> keys_{};
  std::array<uint8_t, controllerButtonCount> buttons_{};
  std::array<float, controllerAxisCount> sticks_{};
  Pointer pointer_;
  Vec2 screen_{defaultScreenWidth, defaultScreenHeight};
  std::array<SmoothedAxis, 2> axes_{{{"Horizontal"}, {"Vertical"}}};
  std::vector<InputEvent> queue_;
  Tap tap_;
  Feed feed_;
  mutable std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace vigil
