#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "anim/AnimationClip.h"
#include "core/Asset.h"

namespace vigil {

// A state machine of clips: parameters that code sets, states that play clips, and transitions
// between them on conditions, exit times and cross-fades. Shared by every animator using it;
// the running state lives in each animator.
class AnimatorController : public Asset {
 public:
  static constexpr const char* kind = "animator";
  static constexpr int kAnyState = -1;

  enum class ParameterType { Bool, Trigger, Float };
  struct Parameter {
    std::string name;
    ParameterType type;
  };

  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    std::vector<int> slots;  // per clip channel, the controller's bone slot (filled here)
  };

  struct Condition {
    enum class Test { IsSet, IsClear, Greater, Less };
    int parameter;
    Test test;
    float threshold = 0;  // Greater, Less
  };
  struct Transition {
    int from = kAnyState;
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;  // the source state's normalized time from which it may go
    float fade = 0;                 // cross-fade seconds
  };

  // A bone some clip of the controller keys, and which parts of its pose are keyed.
  struct Bone {
    std::string name;
    bool rotation = false;
    bool position = false;
  };

  AnimatorController(std::vector<Parameter> parameters, std::vector<State> states,
                     const std::vector<Transition>& transitions, int defaultState);

  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Bone>& bones() const { return bones_; }
  int defaultState() const { return defaultState_; }
  // -1 when there is none of that name.
  int findParameter(std::string_view name) const;
  int findState(std::string_view name) const;

  // Transitions in file order: those from any state, and those from one state.
  const std::vector<Transition>& anyStateTransitions() const { return fromAny_; }
  const std::vector<Transition>& transitionsFrom(int state) const {
    return fromState_[static_cast<size_t>(state)];
  }

 private:
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Bone> bones_;
  std::vector<Transition> fromAny_;
  std::vector<std::vector<Transition>> fromState_;
  int defaultState_;
};

}  // namespace vigil
