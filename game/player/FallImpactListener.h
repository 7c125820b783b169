#pragma once

#include "core/Component.h"

namespace vigil::game {

// Hears a knocked-down fighter hit the ground (the "shakecameraOnFall" event of his clip). The
// camera side derives from it, so the fighters need no knowledge of cameras.
class FallImpactListener : public Component {
 public:
  virtual void onFallImpact() = 0;
};

}  // namespace vigil::game
