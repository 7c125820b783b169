#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// A damage amount that trigger zones of older scenes carry; touching one changes nothing.
class PlayersHealth : public Component {
 public:
  Ref<Component> gpm;  // the gameplay manager
  float hitAmount = 5;

  static void reflect(ClassBuilder& c);
};

}  // namespace vigil::game
