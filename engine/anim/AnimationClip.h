#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "anim/BonePose.h"
#include "anim/Curve.h"
#include "core/Asset.h"
#include "math/Types.h"

namespace vigil {

// Keyframes of the local rotations and positions of named bones, with events that call methods
// by name at times in the clip. Loaded from content and shared by every controller using it.
class AnimationClip : public Asset {
 public:
  static constexpr const char* kind = "animation";

  enum class Interpolation { Spherical, Linear };

  struct Channel {
    std::string bone;
    Curve<Quat> rotation;  // empty: the clip leaves the bone's rotation alone
    Curve<Vec3> position;  // empty: the clip leaves the bone's position alone
    // Per rotation segment, the angle it turns through and 1 / its sine, worked out once so
    // that a spherical blend costs two sines.
    std::vector<std::pair<float, float>> arcs;
  };
  struct Event {
    float time;
    std::string method;
  };

  // Rotation keys must be unit quaternions; events sorted by time, each within [0, length].
  AnimationClip(float length, bool loop, Interpolation interpolation, std::vector<Channel> channels,
                std::vector<Event> events);

  float length() const { return length_; }
  bool loop() const { return loop_; }
  Interpolation interpolation() const { return interpolation_; }
  const std::vector<Channel>& channels() const { return channels_; }
  const std::vector<Event>& events() const { return events_; }

  // Where on the clip a playhead stands that has run `elapsed` seconds: wrapped for a loop,
  // held at the end otherwise.
  float clipTime(double elapsed) const;

  // Writes channel i's keyed values at clip time t into out[slots[i]] (slot -1: skipped).
  void sample(float t, std::span<const int> slots, std::span<BonePose> out) const;

  // Calls visit(event) for every event whose time on the playhead's unwrapped axis lies in
  // (from, to], in order of time; a loop repeats its events on every pass, so one long step
  // may report an event more than once.
  template <class Visit>
  void eventsBetween(double from, double to, const Visit& visit) const {
    if (events_.empty()) return;
    const auto length = static_cast<double>(length_);
    long pass = 0;
    if (loop_ && from > 0) pass = static_cast<long>(from / length);
    for (; pass == 0 || (loop_ && static_cast<double>(pass) * length <= to); ++pass) {
      const double start = static_cast<double>(pass) * length;
      for (const Event& e : events_) {
        const double at = start + static_cast<double>(e.time);
        if (at > to) break;
        if (at > from) visit(e);
      }
    }
  }

 private:
  float length_;
  bool loop_;
  Interpolation interpolation_;
  std::vector<Channel> channels_;
  std::vector<Event> events_;
};

}  // namespace vigil
