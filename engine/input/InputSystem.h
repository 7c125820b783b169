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
//
// While the frames are held (a full-screen ad covers the game), events are still applied, in
// heldFrame, and that frame reads them as they are, for what holds the frames. A press of a key,
// button or the pointer that begins in a held frame is the holder's: the game's frames never
// see it, neither held nor released. A press the game saw begin and that ends while the frames
// are held is released for the game in its first frame back, so no release is lost to it.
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

  void beginFrame() override { consume(false); }
  void heldFrame() override { consume(true); }

  bool key(KeyCode key) const { return has(keys_, key, held); }
  bool keyDown(KeyCode key) const { return has(keys_, key, pressed); }
  bool keyUp(KeyCode key) const { return has(keys_, key, released); }
  bool button(ControllerButton b) const { return has(buttons_, b, held); }
  bool buttonDown(ControllerButton b) const { return has(buttons_, b, pressed); }
  bool buttonUp(ControllerButton b) const { return has(buttons_, b, released); }
  // A stick axis with the dead zone taken out (rescaled to reach 1 at full deflection).
  float controllerAxis(ControllerAxis axis) const;
  const Pointer& pointer() const { return shown_; }
  Vec2 screenSize() const { return screen_; }

  // "Horizontal" (right positive) and "Vertical" (up positive), smoothed; an unknown name logs
  // one error and reads 0.
  float axis(std::string_view name) const;
  float axisRaw(std::string_view name) const;
  AxisSettings& axisSettings() { return settings_; }

 private:
  enum Flag : uint8_t {
    held = 1,
    pressed = 2,
    released = 4,
    holders = 8,       // pressed in a held frame: hidden from the game until after its release
    owedRelease = 16,  // a press of the game's released in a held frame
  };
  struct SmoothedAxis {
    const char* name;
    float raw = 0;
    float value = 0;
  };

  template <class Array, class E>
  bool has(const Array& flags, E which, Flag flag) const {
    const auto i = static_cast<size_t>(which);
    return i < flags.size() && visible(flags[i]) && (flags[i] & flag) != 0;
  }
  bool visible(uint8_t flags) const { return heldFrame_ || (flags & holders) == 0; }
  // Applies the queued events of one frame, held or the game's.
  void consume(bool heldFrame);
  // Drops last frame's edges, ends the holder's finished presses and, in a game frame, hands
  // the game the releases it is owed.
  void settle(uint8_t& flags) const;
  // False when the event would change something a second time this frame.
  bool apply(const InputEvent& event);
  template <class Array, class E>
  bool change(Array& flags, E which, bool down) const;
  void updateAxes();
  const SmoothedAxis* findAxis(std::string_view name) const;

  const FrameClock& clock_;
  AxisSettings settings_;
  std::array<uint8_t, keyCodeCount> keys_{};
  std::array<uint8_t, controllerButtonCount> buttons_{};
  std::array<float, controllerAxisCount> sticks_{};
  Pointer pointer_;           // as the device reports it
  Pointer shown_;             // as this frame sees it
  uint8_t pointerFlags_ = 0;  // holders and owedRelease for the pointer
  bool heldFrame_ = false;    // the frame being read is held
  Vec2 screen_{defaultScreenWidth, defaultScreenHeight};
  std::array<SmoothedAxis, 2> axes_{{{"Horizontal"}, {"Vertical"}}};
  std::vector<InputEvent> queue_;
  Tap tap_;
  Feed feed_;
  mutable std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace vigil
