#pragma once

#include "core/Component.h"
#include "core/Ref.h"
#include "player/CharacterAnimation.h"
#include "ui/Slider.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// A fighter's health and its bar. Each blow takes its damage off both and picks the reaction:
// a flinch, a knock-down for an enemy struck by a tagged limb (one time in two), or death: an
// enemy's is counted in the shared game state, the hero's loses the level.
class HealthScript : public Component {
 public:
  float health = 100;
  bool is_Player = false;
  Ref<Slider> healthSlider;
  bool characterDied = false;
  Ref<CharacterAnimation> animationScript;

  static void reflect(ClassBuilder& c);
  void awake() override;

  void ApplyDamage(float damage, bool knockdown);
};

}  // namespace vigil::game
