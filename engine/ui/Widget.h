#pragma once

#include "ui/Rect.h"

namespace vigil {

class Button;
class GameObject;
class Image;
class PointerTarget;
class Slider;
class Text;

// One element of a canvas as the renderer and the hit test see it: an active object with at
// least one enabled UI component, its rectangle in screen pixels, and the canvas scale (font
// sizes are canvas units). Components it lacks are null.
struct Widget {
  const GameObject* object = nullptr;
  Rect rect;
  float scale = 1;
  const Image* image = nullptr;
  const Text* text = nullptr;
  const Slider* slider = nullptr;
  const PointerTarget* target = nullptr;  // a Button or another element that takes the pointer
  const Button* button = nullptr;
};

}  // namespace vigil
