#pragma once

#include "cameras/ShakeCamera.h"
#include "core/Ref.h"
#include "player/FallImpactListener.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// Starts a shake when a knocked-down fighter hits the ground while this object is in play (it
// sits on the fighting camera, so only the camera on screen shakes).
class ShakeOnFall : public FallImpactListener {
 public:
  Ref<ShakeCamera> shake;

  static void reflect(ClassBuilder& c);
  void onFallImpact() override;
};

}  // namespace vigil::game
