#pragma once

#include "core/Component.h"

namespace vigil {
class ClassBuilder;
}  // namespace vigil

namespace vigil::game {

// Switches its own object on or off by name, so that a button can close a panel no other
// component closes (the character screen's message dialog).
class ObjectSwitch : public Component {
 public:
  static void reflect(ClassBuilder& c);

  void SetActive(bool active);
};

}  // namespace vigil::game
