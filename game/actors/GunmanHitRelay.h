#pragma once

#include "core/Component.h"

namespace vigil::game {

// Tells a gunman he has been hurt when his bar goes down, whatever lowered it: he flinches and
// knows of the player (and calls his fellows) from his next step on. The blow that kills him is
// left to his death.
class GunmanHitRelay : public Component {
 public:
  void start() override;
  void fixedUpdate() override;

 private:
  float lastValue_ = 0;
};

}  // namespace vigil::game
