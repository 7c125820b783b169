/*
 * Turns player gestures into queued input events and the frames that consume them. Presses and
 * releases go into separate frames, so the application sees the button or key held for one frame
 * before it is let go.
 */
#include "InputDriver.h"

#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"

namespace vigil::test {

bool InputDriver::pressButton(std::string_view path) {
  const GameObject* object = app_.engine().find(path);
  const Button* button = object ? object->getComponent<Button>() : nullptr;
  const Canvas* canvas = object ? Canvas::rootOf(*object) : nullptr;
  if (!button || !canvas) return false;
  const Vec2 centre = canvas->rectOf(*object)->center();
  push(InputEvent::pointerDown(centre));
  app_.step();
  // Read between press and release, while the press is still held; this tells whether the pointer
  // really reached the button or something covering it.
  const bool landed = app_.app().ui().pressedTarget() == button;
  push(InputEvent::pointerUp(centre));
  app_.step();
  return landed;
}

void InputDriver::tap(Vec2 at) {
  push(InputEvent::pointerDown(at));
  app_.step();
  push(InputEvent::pointerUp(at));
  app_.step();
}

void InputDriver::drag(Vec2 from, Vec2 to, int frames) {
  push(InputEvent::pointerDown(from));
  app_.step();
  // Counting from 1 to frames makes the last move land on the target: 4 frames from 0 to 8 give 2,
  // 4, 6, 8. With zero frames there is no division, just a release at the target.
  for (int i = 1; i <= frames; ++i) {
    push(InputEvent::pointerMove(from + (to - from) *
                                            (static_cast<float>(i) / static_cast<float>(frames))));
    app_.step();
  }
  push(InputEvent::pointerUp(to));
  app_.step();
}

void InputDriver::pressKey(KeyCode key) {
  push(InputEvent::keyDown(key));
  app_.step();
  push(InputEvent::keyUp(key));
  app_.step();
}

void InputDriver::push(const InputEvent& event) {
  app_.app().input().push(event);
}

}  // namespace vigil::test
