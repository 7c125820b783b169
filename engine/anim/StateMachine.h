#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "anim/AnimatorController.h"
#include "anim/BonePose.h"

namespace vigil {

// The running state of one animator's controller: parameter values, the playing state and
// the one it fades from. Knows nothing of objects; the animator feeds it time and applies the
// poses it samples.
class StateMachine {
 public:
  struct FiredEvent {
    const AnimationClip* clip;
    const AnimationClip::Event* event;
  };

  // Starts over in the default state with every parameter false or 0.
  void reset(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }
  // Moves on with every reset, so users of the bone slots know when to look them up again.
  uint64_t generation() const { return generation_; }

  float value(int parameter) const { return values_[static_cast<size_t>(parameter)]; }
  void setValue(int parameter, float value) { values_[static_cast<size_t>(parameter)] = value; }

  // Jumps to the start of a state, dropping any cross-fade.
  void play(int state);
  // The state playing, or being faded to.
  int state() const { return current_.state; }
  bool inTransition() const { return fading_; }
  // Seconds of clip time the state has run, and that in lengths of its clip.
  double stateTime() const { return current_.time; }
  double normalizedTime() const;

  // One step of dt > 0 seconds: at most one transition, then both playing states advance and
  // the events they pass over are appended to `fired` (the state faded from first).
  void step(double dt, std::vector<FiredEvent>& fired);

  // The blended pose of every bone slot; slots no playing clip keys keep `rest`.
  void pose(std::span<const BonePose> rest, std::span<BonePose> out,
            std::vector<BonePose>& scratch) const;

 private:
  struct Playhead {
    int state = 0;
    double time = 0;
    bool fresh = true;  // nothing played yet: events at time 0 are still ahead
  };

  double stateLength(int state) const;
  const AnimatorController::Transition* nextTransition() const;
  bool holds(const AnimatorController::Condition& c) const;
  void begin(const AnimatorController::Transition& t);
  void advance(Playhead& head, double dt, std::vector<FiredEvent>& fired) const;
  void sampleInto(const Playhead& head, std::span<BonePose> out) const;

  std::shared_ptr<const AnimatorController> controller_;
  uint64_t generation_ = 0;
  std::vector<float> values_;
  Playhead current_;
  Playhead source_;
  bool fading_ = false;
  double fadeElapsed_ = 0;
  double fadeLength_ = 0;
};

}  // namespace vigil
