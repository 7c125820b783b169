#pragma once

#include "core/GameObject.h"
#include "core/Ref.h"
#include "math/Types.h"
#include "ui/PointerTarget.h"

namespace vigil {

class ClassBuilder;

// The on-screen stick: its base is the circle filling its rectangle. A press on it and the drag
// that follows give a direction (right and up positive, length at most 1) and move the knob
// object there; the release centres both.
class JoystickStick : public PointerTarget {
 public:
  static void reflect(ClassBuilder& c);

  // Zero unless held.
  Vec2 value() const { return value_; }
  GameObject* knob() const { return knob_.get(); }
  void setKnob(GameObject* knob) { knob_ = knob; }

  void pointerDown(Vec2 position, const Rect& rect) override;
  void pointerDrag(Vec2 position, const Rect& rect) override;
  void pointerUp(Vec2 position, bool over) override;

 private:
  void follow(Vec2 position, const Rect& rect);
  void placeKnob(Vec2 canvasOffset);

  Ref<GameObject> knob_;
  Vec2 value_{0, 0};
};

}  // namespace vigil
