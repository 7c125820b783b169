#pragma once

#include "core/Component.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// A gunman's ear for his fellows: a fellow who knows of the player calls him here, and he
// knows of the player too from his next step on.
class ColliderDetection : public Component {
 public:
  bool fellowEnemies = false;

  static void reflect(ClassBuilder& c);

  void fellowEnemyCalled();
};

}  // namespace vigil::game
