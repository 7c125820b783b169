#pragma once

#include "core/Component.h"

namespace vigil::game {

// Holds a tram's body square on its carriage every frame: a quarter turn about the vertical,
// no tilt, so a body built along its own x axis runs along the carriage's path.
class StraightTram : public Component {
 public:
  void update() override;
};

}  // namespace vigil::game
