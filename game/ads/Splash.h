#pragma once

#include "core/Component.h"

namespace vigil::game {

// Leads to the ad test screen: 5 s of game time after its first frame it loads "SampleScene".
class Splash : public Component {
 public:
  void start() override;

 private:
  Routine openTestScreen();
};

}  // namespace vigil::game
