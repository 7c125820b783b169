#pragma once

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// A health display of five pieces that scenes still carry; it shows nothing by itself.
class UserHealth : public Component {
 public:
  Ref<Component> gpm;  // the gameplay manager
  Ref<GameObject> health1;
  Ref<GameObject> health2;
  Ref<GameObject> health3;
  Ref<GameObject> health4;
  Ref<GameObject> health5;

  static void reflect(ClassBuilder& c);

  // Kept for the bindings that name it; the bar of HealthScript shows the health.
  void changeHealth() {}
};

}  // namespace vigil::game
