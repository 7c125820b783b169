#pragma once

#include <limits>

#include "math/Types.h"

namespace vigil {

// Scalar and vector helpers with the engine's conventions: lerps clamp t to [0, 1], steps stop
// exactly on their target, angles are in degrees.
struct Mathf {
  static constexpr float Pi = 3.14159265358979323846f;
  static constexpr float Deg2Rad = Pi / 180.0f;
  static constexpr float Rad2Deg = 180.0f / Pi;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static float lerp(float a, float b, float t);
  static float lerpUnclamped(float a, float b, float t);
  static Vec3 lerp(Vec3 a, Vec3 b, float t);
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float inverseLerp(float a, float b, float value);
  // Unlike std::clamp, a reversed range is not undefined: lo wins.
  static float clamp(float value, float lo, float hi);
  static int clamp(int value, int lo, int hi);
  static float clamp01(float value);

  // Steps at most maxDelta toward target and lands exactly on it; a negative maxDelta moves
  // away.
  static float moveTowards(float current, float target, float maxDelta);
  static Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);

  // Equal within a millionth, relative to the larger magnitude once that exceeds 1.
  static bool approximately(float a, float b);
  // Squared length of the difference below 1e-10.
  static bool vecEqual(Vec3 a, Vec3 b);

  // Nearest integer with halves to the even neighbour (2.5 -> 2, 3.5 -> 4); saturates at the
  // int range and maps NaN to 0.
  static int roundToInt(float value);

  // Critically damped approach to target over roughly smoothTime seconds, never passing the
  // target. velocity is the caller's state between calls; on reaching the target it becomes 0.
  static float smoothDamp(float current, float target, float& velocity, float smoothTime,
                          float deltaTime, float maxSpeed = Infinity);
  static Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime,
                         float deltaTime, float maxSpeed = Infinity);

  // Shortest signed turn from a to b, in (-180, 180].
  static float deltaAngle(float a, float b);
  // value wrapped into [0, length); length must be positive.
  static float repeat(float value, float length);
  // value bounced back and forth within [0, length].
  static float pingPong(float value, float length);
  // 1 for zero and positive values, -1 for negative ones.
  static float sign(float value);
};

}  // namespace vigil
