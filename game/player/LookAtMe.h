#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// Marks an object that older scenes point markers at; it does nothing by itself.
class LookAtMe : public Component {
 public:
  Ref<Component> gpm;  // the gameplay manager

  static void reflect(ClassBuilder& c);
};

}  // namespace vigil::game
