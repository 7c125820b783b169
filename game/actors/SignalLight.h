#pragma once

#include "core/Component.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// The traffic light's animation events land here; they only note the change in the log.
class SignalLight : public Component {
 public:
  static void reflect(ClassBuilder& c);

  void greenSignOn();
  void redSignOn();
};

}  // namespace vigil::game
