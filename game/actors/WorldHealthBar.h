#pragma once

#include "core/Component.h"
#include "core/Ref.h"
#include "render/MeshRenderer.h"
#include "ui/Slider.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// A health bar hanging in the world above a fighter's head. The Slider on the same object holds
// the value (HealthScript lowers it as for any bar); each frame the `fill` box is cut to that
// share of `width`, from the left, and the bar turns to lie flat in the camera's view.
class WorldHealthBar : public Component {
 public:
  Ref<MeshRenderer> fill;
  float width = 1;

  static void reflect(ClassBuilder& c);
  void lateUpdate() override;
};

}  // namespace vigil::game
