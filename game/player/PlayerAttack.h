#pragma once

#include "core/Component.h"
#include "core/Ref.h"
#include "player/CharacterAnimation.h"
#include "player/ComboState.h"

namespace vigil::game {

// Turns "punch" and "kick" presses into combos of up to three punches or two kicks, each press
// within 0.4 s of the last one accepted; it only starts the animations, whose events strike.
// "Jump" presses also take the hero into the jump pose.
class PlayerAttack : public Component {
 public:
  Ref<CharacterAnimation> player_anim;
  bool activateTimerToReset = false;
  float default_Combo_Timer = 0.4f;
  float current_Combo_Timer = 0;
  ComboState current_Combo_State = ComboState::NONE;

  void awake() override;
  void start() override;
  void update() override;

  void comboAttack();
  void resetComboState();

 private:
  void restartWindow();
};

}  // namespace vigil::game
