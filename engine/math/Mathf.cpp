/*
 * Stateless scalar and vector helpers, several built on one another: the lerps clamp t through
 * clamp01, while deltaAngle and pingPong reduce to repeat. Both smoothDamp overloads keep their
 * only state in the caller's velocity, so the same variable must be passed back on every step of
 * one motion.
 */
#include "math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace vigil {

namespace {

// Below this a smooth time would make omega blow up.
constexpr float MinSmoothTime = 1e-4f;

}  // namespace

float Mathf::lerp(float a, float b, float t) {
  return lerpUnclamped(a, b, clamp01(t));
}

// std::lerp lands exactly on a and b at the ends, which a + (b - a) * t does not.
float Mathf::lerpUnclamped(float a, float b, float t) {
  return std::lerp(a, b, t);
}

Vec3 Mathf::lerp(Vec3 a, Vec3 b, float t) {
  const float s = clamp01(t);
  return {std::lerp(a.x, b.x, s), std::lerp(a.y, b.y, s), std::lerp(a.z, b.z, s)};
}

float Mathf::inverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return clamp01((value - a) / (b - a));
}

// NaN fails both comparisons and comes back unchanged.
float Mathf::clamp(float value, float lo, float hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

int Mathf::clamp(int value, int lo, int hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

float Mathf::clamp01(float value) {
  return clamp(value, 0.0f, 1.0f);
}

float Mathf::moveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}

Vec3 Mathf::moveTowards(Vec3 current, Vec3 target, float maxDelta) {
  const Vec3 delta = target - current;
  const float distanceSq = glm::dot(delta, delta);
  // Zero distance has no direction to divide by. Squaring loses the sign of maxDelta, so without
  // the sign test a step of -5 at distance 3 would snap to the target instead of backing away.
  if (distanceSq == 0.0f || (maxDelta >= 0.0f && distanceSq <= maxDelta * maxDelta)) {
    return target;
  }
  return current + delta * (maxDelta / std::sqrt(distanceSq));
}

bool Mathf::approximately(float a, float b) {
  // Equal infinities must be caught here, since their difference is NaN.
  if (a == b) return true;
  const float scale = std::max({1.0f, std::abs(a), std::abs(b)});
  return std::abs(a - b) <= 1e-6f * scale;
}

bool Mathf::vecEqual(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

int Mathf::roundToInt(float value) {
  // nearbyint honours the default rounding mode, round-half-to-even.
  const float r = std::nearbyint(value);
  if (std::isnan(r)) return 0;
  // 2^31 is exact as a float while the largest int is not, and casting an out-of-range float is
  // undefined.
  if (r >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (r <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

float Mathf::smoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
  const float time = std::max(MinSmoothTime, smoothTime);
  const float omega = 2.0f / time;
  const float x = omega * deltaTime;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * time;
  const float c = clamp(current - target, -maxChange, maxChange);
  // With the change limited, the step aims at the nearer point, not the real target.
  const float aim = current - c;
  // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: c = -10, t = -10, velocity becomes
  // 7.37 and the result 10 - 20 * 0.368 = 2.63.
  const float t = (velocity + omega * c) * deltaTime;
  velocity = (velocity - omega * t) * e;
  const float result = aim + (c + t) * e;
  const bool passed =
      (target > current && result > target) || (target < current && result < target);
  if (passed) {
    velocity = 0.0f;
    return target;
  }
  return result;
}

Vec3 Mathf::smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                       float maxSpeed) {
  const float time = std::max(MinSmoothTime, smoothTime);
  const float omega = 2.0f / time;
  const float x = omega * deltaTime;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * time;
  Vec3 c = current - target;
  const float changeSq = glm::dot(c, c);
  // Limits the length rather than each component, so the direction to the target is kept.
  if (changeSq > maxChange * maxChange) c *= maxChange / std::sqrt(changeSq);
  const Vec3 aim = current - c;
  const Vec3 t = (velocity + omega * c) * deltaTime;
  velocity = (velocity - omega * t) * e;
  const Vec3 result = aim + (c + t) * e;
  // A positive dot means the result lies beyond the target as seen from current.
  if (glm::dot(target - current, result - target) > 0.0f) {
    velocity = Vec3(0.0f);
    return target;
  }
  return result;
}

// From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
float Mathf::deltaAngle(float a, float b) {
  const float d = repeat(b - a, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

// fmod keeps the sign of value, so -30 with length 360 needs the added length to become 330.
float Mathf::repeat(float value, float length) {
  float r = std::fmod(value, length);
  if (r < 0.0f) r += length;
  // A tiny negative remainder plus length can round up to length itself.
  return r >= length ? 0.0f : r;
}

// With length 3, a value of 4 gives 3 - |4 - 3| = 2, already on the way back.
float Mathf::pingPong(float value, float length) {
  return length - std::abs(repeat(value, 2.0f * length) - length);
}

float Mathf::sign(float value) {
  return value >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace vigil
