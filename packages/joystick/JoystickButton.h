#pragma once

#include <cstdint>
#include <string>

#include "ui/PointerTarget.h"

namespace vigil {

class ClassBuilder;

// An on-screen button of the virtual input layer, named as the game reads it ("Jump", "punch",
// "kick"): down in the frame a press lands on it, held until the release.
class JoystickButton : public PointerTarget {
 public:
  static void reflect(ClassBuilder& c);

  const std::string& buttonName() const { return button_; }
  void setButtonName(std::string name) { button_ = std::move(name); }
  bool pressedThisFrame() const;

  void pointerDown(Vec2 position, const Rect& rect) override;

 private:
  std::string button_;
  uint64_t pressFrame_ = 0;
};

}  // namespace vigil
