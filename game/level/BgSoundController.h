#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil::game {

// Keeps one background-music object playing across scene loads: the first one survives every
// load, and a copy that comes later with its scene removes itself.
class BgSoundController : public Component {
 public:
  static BgSoundController* Instance();

  void awake() override;

 private:
  static Ref<BgSoundController> instance;
};

}  // namespace vigil::game
