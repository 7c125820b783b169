/*
 * Runs a small state machine over button presses. Each frame first applies new presses to the
 * combo state, then ages the window that returns the state to NONE. Punches and kicks share that
 * one state, so a kick can follow the second punch, but no punch is accepted after a kick until
 * the window runs out.
 */
#include "player/PlayerAttack.h"

#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "joystick/Joystick.h"

namespace vigil::game {

void PlayerAttack::awake() {
  player_anim = CharacterAnimation::of(gameObject());
}

// The combo starts one punch in, so the very first punch of a life throws the second one.
void PlayerAttack::start() {
  // The window is not armed here, so this starting state waits as long as it must for the first
  // press.
  current_Combo_Timer = default_Combo_Timer;
  current_Combo_State = ComboState::PUNCH_1;
}

void PlayerAttack::update() {
  comboAttack();
  resetComboState();
}

void PlayerAttack::restartWindow() {
  activateTimerToReset = true;
  current_Combo_Timer = default_Combo_Timer;
}

void PlayerAttack::comboAttack() {
  CharacterAnimation* anim = player_anim.get();
  using S = ComboState;
  S& state = current_Combo_State;

  // A press that comes after the combo's last blow ends this frame's handling.
  if (Joystick::getButtonDown("punch")) {
    if (state == S::PUNCH_3 || state == S::KICK_1 || state == S::KICK_2) return;
    restartWindow();
    // Relies on the order of the enum: 0 to 1 is the first punch, 2 to 3 the third. The guard
    // above stops PUNCH_3 from stepping on into KICK_1.
    state = static_cast<S>(static_cast<int>(state) + 1);
    if (anim) {
      if (state == S::PUNCH_1) anim->punch1();
      if (state == S::PUNCH_2) anim->punch2();
      if (state == S::PUNCH_3) anim->punch3();
    }
  }

  if (Joystick::getButtonDown("kick")) {
    if (state == S::PUNCH_3 || state == S::KICK_2) return;
    if (state == S::NONE || state == S::PUNCH_2) {
      state = S::KICK_1;
    } else if (state == S::KICK_1) {
      state = S::KICK_2;
    }
    restartWindow();
    if (anim) {
      if (state == S::KICK_1) anim->kick1();
      if (state == S::KICK_2) anim->kick2();
    }
  }

  if (Joystick::getButtonDown("Jump") && anim) anim->jump();
}

// Refused presses never restart the window, so a finished combo clears 0.4 s after its last blow.
void PlayerAttack::resetComboState() {
  if (!activateTimerToReset) return;
  current_Combo_Timer -= Time::deltaTime();
  if (current_Combo_Timer <= 0) {
    activateTimerToReset = false;
    current_Combo_Timer = default_Combo_Timer;
    current_Combo_State = ComboState::NONE;
  }
}

}  // namespace vigil::game
