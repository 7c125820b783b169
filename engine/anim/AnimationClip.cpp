/*
 * Prepares keyframes once so that sampling them each frame is cheap. The constructor flips
 * rotation keys onto one hemisphere and then measures the arc of each segment; sample uses those
 * arcs to blend, writing into the poses the caller's slots point to. A pose value without keys is
 * left as it was.
 */
#include "anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace vigil {
namespace {

// Below this (radians) a spherical blend is indistinguishable from a normalised linear one.
constexpr float kSmallArc = 1e-3f;

Vec3 lerp(size_t, const Vec3& a, const Vec3& b, float f) {
  return a + (b - a) * f;
}

Quat nlerp(size_t, const Quat& a, const Quat& b, float f) {
  // A weighted sum of two unit quaternions is shorter than one, so it is scaled back to unit
  // length.
  return glm::normalize(a * (1.0f - f) + b * f);
}

// Neighbouring keys are put on the same hemisphere, so every blend takes the shorter arc
// without a test per sample.
Curve<Quat> onOneHemisphere(Curve<Quat> curve) {
  if (curve.empty()) return curve;
  auto keys = curve.keys();
  for (size_t i = 1; i < keys.size(); ++i) {
    // q and -q are the same rotation. Going forward, each key is compared with its already flipped
    // neighbour, so a flip carries along the curve.
    if (glm::dot(keys[i - 1].value, keys[i].value) < 0) keys[i].value = -keys[i].value;
  }
  return Curve<Quat>(std::move(keys));
}

std::vector<std::pair<float, float>> arcsOf(const Curve<Quat>& curve) {
  std::vector<std::pair<float, float>> arcs;
  for (size_t i = 1; i < curve.keys().size(); ++i) {
    const float cosine = glm::dot(curve.keys()[i - 1].value, curve.keys()[i].value);
    // Rounding can push the cosine just above 1, where acos gives NaN. It is not negative here
    // because the keys already share a hemisphere.
    const float angle = std::acos(std::min(cosine, 1.0f));
    // The 0 stored for tiny arcs is a filler: sample tests the angle first and uses nlerp there.
    arcs.emplace_back(angle, angle > kSmallArc ? 1.0f / std::sin(angle) : 0.0f);
  }
  return arcs;
}

}  // namespace

AnimationClip::AnimationClip(float length, bool loop, Interpolation interpolation,
                             std::vector<Channel> channels, std::vector<Event> events)
    : length_(length),
      loop_(loop),
      interpolation_(interpolation),
      channels_(std::move(channels)),
      events_(std::move(events)) {
  for (Channel& c : channels_) {
    c.rotation = onOneHemisphere(std::move(c.rotation));
    c.arcs = arcsOf(c.rotation);
  }
}

// With length 2 and 5 seconds elapsed a loop stands at 1, any other clip at 2. A loop needs a
// length above zero.
float AnimationClip::clipTime(double elapsed) const {
  const auto length = static_cast<double>(length_);
  if (!loop_) return static_cast<float>(std::min(elapsed, length));
  return static_cast<float>(std::fmod(elapsed, length));
}

void AnimationClip::sample(float t, std::span<const int> slots, std::span<BonePose> out) const {
  const bool spherical = interpolation_ == Interpolation::Spherical;
  for (size_t i = 0; i < channels_.size(); ++i) {
    // `slots` must have an entry for every channel, in channel order.
    if (slots[i] < 0) continue;
    const Channel& c = channels_[i];
    BonePose& pose = out[static_cast<size_t>(slots[i])];
    if (!c.rotation.empty()) {
      const auto slerp = [&c](size_t segment, const Quat& a, const Quat& b, float f) {
        const auto [angle, inverseSine] = c.arcs[segment];
        if (angle <= kSmallArc) return nlerp(segment, a, b, f);
        return a * (std::sin((1.0f - f) * angle) * inverseSine) +
               b * (std::sin(f * angle) * inverseSine);
      };
      pose.rotation = spherical ? c.rotation.sample(t, slerp) : c.rotation.sample(t, nlerp);
    }
    if (!c.position.empty()) pose.position = c.position.sample(t, lerp);
  }
}

}  // namespace vigil
