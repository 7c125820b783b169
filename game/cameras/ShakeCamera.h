#pragma once

#include "core/Component.h"
#include "math/Types.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// Shakes its object (a camera, or an object inside a camera rig) by jittering its local
// position around where it rests, for `duration` seconds counted down at `slowDownAmount` per
// second; then puts it back and is ready for the next shake.
class ShakeCamera : public Component {
 public:
  float power = 0.2f;  // radius of the jitter
  float duration = 0.2f;
  float slowDownAmount = 1;

  // Run-time state.
  bool should_Shake = false;
  float initialDuaration = 0;
  Vec3 startPosition{0, 0, 0};

  bool ShouldShake() const { return should_Shake; }
  // True starts a shake in the next frame. False stops the jitter where it is, without
  // rearming: a shake started later runs for the time that was left.
  void ShouldShake(bool shake) { should_Shake = shake; }

  static void reflect(ClassBuilder& c);
  void start() override;
  void update() override;
};

}  // namespace vigil::game
