#pragma once

#include <optional>

#include "autoplay/ComboPresser.h"
#include "math/Types.h"

namespace vigil {
class GameObject;
}

namespace vigil::game {

class VirtualPad;

// The hero on foot, played with the controller's stick and buttons: he walks at the nearest
// enemy still standing (or at the trigger on show when none is left), turns to face the enemy
// once within reach and throws his combo, and steps round whatever he walks into.
class FootFighter {
 public:
  static constexpr float reach = 1.3f;  // metres from an enemy within which he strikes

  // One frame at game time `now`; `cameraYaw` is the heading the stick is read against.
  void play(const GameObject& hero, std::optional<Vec3> enemy, std::optional<Vec3> trigger,
            float cameraYaw, double now, VirtualPad& pad);
  void reset() { *this = FootFighter(); }

 private:
  void walk(Vec3 direction, float cameraYaw, VirtualPad& pad);
  // Whether he has got nowhere for a while though the stick is pushed; starts a sidestep.
  bool stuck(Vec3 position, double now);

  ComboPresser combo_;
  Vec3 checkedAt_{0, 0, 0};
  double checkedTime_ = -1;
  double sidestepUntil_ = -1;
  float sidestepSide_ = 1;
};

}  // namespace vigil::game
