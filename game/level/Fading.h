#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Makes an image pulse for ever: it rises quickly to opaque and sinks slowly to transparent,
// in steps every 0.1 s whose size follows the frame time.
class Fading : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<GameObject> fadeImg;  // an object with an Image
  float tranparancy = 0;    // alpha while rising
  float tranparancy1 = 1;   // alpha while sinking

  void start() override;

  // Starts another rising phase.
  void start_fading();

 private:
  Routine rise();
  Routine sink();
  // The image's alpha after setting it; nothing without an image.
  float setAlpha(float alpha);
};

}  // namespace vigil::game
