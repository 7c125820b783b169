/*
 * Runs an animator controller over time and mixes the result into one pose. Each step first picks
 * at most one transition from the parameter values and the playing state's time, then moves the
 * playheads and collects the events they cross. pose() only reads what step() left behind, so it
 * can be called without moving time. Apart from reset(), the methods that look up states or
 * parameters need a controller to be set.
 */
#include "anim/StateMachine.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <utility>

namespace vigil {
namespace {

// Clip times that sum up frame deltas land a hair beside the times written in files; within
// this they count as reached, so an event at 0.5 s fires in the frame that arrives at 0.5 s.
constexpr double kTolerance = 1e-6;

using Condition = AnimatorController::Condition;
using Transition = AnimatorController::Transition;

}  // namespace

void StateMachine::reset(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  ++generation_;
  values_.assign(controller_ ? controller_->parameters().size() : 0, 0.0f);
  fading_ = false;
  current_ = Playhead{controller_ ? controller_->defaultState() : 0};
}

// Parameter values stay as they are, and the new playhead is fresh, so events at time 0 fire
// again.
void StateMachine::play(int state) {
  fading_ = false;
  current_ = Playhead{state};
}

double StateMachine::stateLength(int state) const {
  return static_cast<double>(controller_->states()[static_cast<size_t>(state)].clip->length());
}

// Does not wrap: 3 s into a 2 s clip gives 1.5.
double StateMachine::normalizedTime() const {
  return current_.time / stateLength(current_.state);
}

// The transition is chosen on the time reached by the previous step, and the state it enters
// already advances by the full dt here.
void StateMachine::step(double dt, std::vector<FiredEvent>& fired) {
  if (const Transition* t = nextTransition()) begin(*t);
  if (fading_) {
    advance(source_, dt, fired);
    fadeElapsed_ += dt;
    if (fadeElapsed_ + kTolerance >= fadeLength_) fading_ = false;
  }
  advance(current_, dt, fired);
}

// The first transition that holds wins, so list order is priority, and any-state transitions come
// before the state's own.
const Transition* StateMachine::nextTransition() const {
  const auto allHold = [this](const Transition& t) {
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [this](const Condition& c) { return holds(c); });
  };
  // From any state, but never into the state already playing, which would restart it.
  for (const Transition& t : controller_->anyStateTransitions()) {
    if (t.to != current_.state && allHold(t)) return &t;
  }
  // A cross-fade runs to its end before the state faded to may leave again.
  if (fading_) return nullptr;
  for (const Transition& t : controller_->transitionsFrom(current_.state)) {
    // Exit time counts in clip lengths: 1 on a 2 s clip is reached at 2 s of clip time, which a
    // state of speed 2 gets to after 1 s.
    if (t.exitTime && current_.time + kTolerance <
                          static_cast<double>(*t.exitTime) * stateLength(current_.state)) {
      continue;
    }
    if (allHold(t)) return &t;
  }
  return nullptr;
}

bool StateMachine::holds(const Condition& c) const {
  const float v = value(c.parameter);
  switch (c.test) {
    case Condition::Test::IsSet:
      return v != 0;
    case Condition::Test::IsClear:
      return v == 0;
    case Condition::Test::Greater:
      return v > c.threshold;
    case Condition::Test::Less:
      return v < c.threshold;
  }
  return false;
}

// Uses up only the triggers this transition tests; others stay set for a later step.
void StateMachine::begin(const Transition& t) {
  for (const Condition& c : t.conditions) {
    const auto& p = controller_->parameters()[static_cast<size_t>(c.parameter)];
    if (p.type == AnimatorController::ParameterType::Trigger) setValue(c.parameter, 0);
  }
  // A fade of 0 switches at once. While fading_ is true fadeLength_ is therefore above 0, which
  // pose() needs for its division.
  fading_ = t.fade > 0;
  if (fading_) {
    source_ = current_;
    fadeElapsed_ = 0;
    fadeLength_ = static_cast<double>(t.fade);
  }
  current_ = Playhead{t.to};
}

void StateMachine::advance(Playhead& head, double dt, std::vector<FiredEvent>& fired) const {
  const auto& state = controller_->states()[static_cast<size_t>(head.state)];
  const double d = dt * static_cast<double>(state.speed);
  if (d <= 0) return;
  // Each range starts where the last one ended, so an event is not passed twice; -1 lets a fresh
  // playhead include time 0.
  const double from = head.fresh ? -1.0 : head.time + kTolerance;
  head.time += d;
  head.fresh = false;
  const AnimationClip* clip = state.clip.get();
  clip->eventsBetween(from, head.time + kTolerance, [&fired, clip](const auto& e) {
    fired.push_back({clip, &e});
  });
}

void StateMachine::sampleInto(const Playhead& head, std::span<BonePose> out) const {
  const auto& state = controller_->states()[static_cast<size_t>(head.state)];
  state.clip->sample(state.clip->clipTime(head.time), state.slots, out);
}

// `rest` and `out` must have the same length. At 0.05 s of a 0.2 s fade, w is 0.25: a quarter of
// the way from the old state's pose to the new one's.
void StateMachine::pose(std::span<const BonePose> rest, std::span<BonePose> out,
                        std::vector<BonePose>& scratch) const {
  std::copy(rest.begin(), rest.end(), out.begin());
  sampleInto(current_, out);
  if (!fading_) return;
  scratch.assign(rest.begin(), rest.end());
  sampleInto(source_, scratch);
  const auto w = static_cast<float>(std::clamp(fadeElapsed_ / fadeLength_, 0.0, 1.0));
  for (size_t i = 0; i < out.size(); ++i) {
    out[i].position = scratch[i].position + (out[i].position - scratch[i].position) * w;
    out[i].rotation = glm::slerp(scratch[i].rotation, out[i].rotation, w);
  }
}

}  // namespace vigil
