#pragma once

#include "core/Component.h"

namespace vigil::game {

// Keeps a vehicle level every frame: it keeps its heading and loses any tilt.
class StraightTraffic : public Component {
 public:
  void update() override;
};

}  // namespace vigil::game
