#pragma once

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {

class Image;

// Covers the screen with an image and uncovers it again, driven by one toggle. While `reveal`
// is off the image darkens toward opaque; while it is on the image clears, and once nearly
// transparent it is switched off, so it neither draws nor catches presses. The fade follows
// real time: a transition goes on over a paused game.
class ScreenFader : public Component {
 public:
  static void reflect(ClassBuilder& c);

  // The full-screen image; its colour is kept, only its alpha changes.
  Ref<Image> image;
  bool reveal = true;
  // Alpha per second.
  float speed = 2;

  void update() override;
};

}  // namespace vigil
