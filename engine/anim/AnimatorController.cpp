/*
 * Merges the bones keyed by all the states' clips into one slot list, so that poses of different
 * clips line up by index, and sorts the transitions by their source state.
 */
#include "anim/AnimatorController.h"

#include <utility>

namespace vigil {

// fromState_ can be sized from states_ because states_ is declared, and so initialised, before it.
AnimatorController::AnimatorController(std::vector<Parameter> parameters, std::vector<State> states,
                                       const std::vector<Transition>& transitions, int defaultState)
    : parameters_(std::move(parameters)),
      states_(std::move(states)),
      fromState_(states_.size()),
      defaultState_(defaultState) {
  for (State& state : states_) {
    state.slots.clear();
    for (const AnimationClip::Channel& channel : state.clip->channels()) {
      // If one clip keys hips and spine and the next spine and head, bones_ becomes hips, spine,
      // head and the second state's slots are 1 and 2.
      int slot = 0;
      while (slot < static_cast<int>(bones_.size()) &&
             bones_[static_cast<size_t>(slot)].name != channel.bone) {
        ++slot;
      }
      if (slot == static_cast<int>(bones_.size())) bones_.push_back({channel.bone});
      Bone& bone = bones_[static_cast<size_t>(slot)];
      bone.rotation = bone.rotation || !channel.rotation.empty();
      bone.position = bone.position || !channel.position.empty();
      state.slots.push_back(slot);
    }
  }
  // t.from must be kAnyState or a valid state index; it is not checked here.
  for (const Transition& t : transitions) {
    (t.from == kAnyState ? fromAny_ : fromState_[static_cast<size_t>(t.from)]).push_back(t);
  }
}

int AnimatorController::findParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::findState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vigil
