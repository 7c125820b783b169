#pragma once

#include "core/Component.h"
#include "math/Types.h"
#include "ui/Rect.h"

namespace vigil {

class ClassBuilder;

// A UI element that takes the pointer. A press that begins on it (the top-most element under
// the pointer, or an image on it) stays its own until the release, wherever the pointer goes.
// Not interactable, it still catches presses but does nothing with them.
class PointerTarget : public Component {
 public:
  static void reflect(ClassBuilder& c);

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  // The rectangles are this element's own, in screen pixels, as laid out in this frame.
  virtual void pointerDown(Vec2 /*position*/, const Rect& /*rect*/) {}
  virtual void pointerDrag(Vec2 /*position*/, const Rect& /*rect*/) {}
  // `over`: released over this element. A press also ends, not over it, when the element goes
  // inactive or is switched off while held.
  virtual void pointerUp(Vec2 /*position*/, bool /*over*/) {}

 protected:
  PointerTarget() = default;
  PointerTarget(const PointerTarget&) = default;

 private:
  bool interactable_ = true;
};

}  // namespace vigil
