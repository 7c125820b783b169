#include "anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/Transform.h"

namespace vigil {
namespace {

constexpr float kEpsilon = 1e-5f;

float angleBetween(Vec3 a, Vec3 b) {
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

// The angle opposite side `c` in a triangle of sides a, b, c.
float lawOfCosines(float a, float b, float c) {
  return std::acos(std::clamp((a * a + b * b - c * c) / (2 * a * b), -1.0f, 1.0f));
}

}  // namespace

void TwoBoneIK::solve(Transform& upper, Transform& lower, const Transform& end, Vec3 goal,
                      float weight, Vec3 bendHint) {
  const Vec3 a = upper.position();
  const Vec3 b = lower.position();
  const Vec3 c = end.position();
  const Vec3 target = c + (goal - c) * std::clamp(weight, 0.0f, 1.0f);
  const float upperLength = glm::length(b - a);
  const float lowerLength = glm::length(c - b);
  const Vec3 ac = c - a;
  const Vec3 at = target - a;
  if (upperLength < kEpsilon || lowerLength < kEpsilon || glm::length(ac) < kEpsilon ||
      glm::length(at) < kEpsilon) {
    return;
  }
  const float reach = std::clamp(glm::length(at), std::abs(upperLength - lowerLength) + kEpsilon,
                                 upperLength + lowerLength - kEpsilon);

  // The plane the limb bends in; a straight limb takes the hint.
  Vec3 axis = glm::cross(ac, b - a);
  if (glm::length(axis) < 1e-4f * glm::length(ac) * upperLength) {
    axis = glm::cross(ac, b - a + bendHint * (0.01f * upperLength));
  }
  if (glm::length(axis) < kEpsilon) return;
  axis = glm::normalize(axis);

  // Open or close the elbow until hand and shoulder are `reach` apart, keeping the shoulder's
  // angle to the old hand direction in step, then swing the whole limb onto the target.
  const float shoulderNow = angleBetween(ac, b - a);
  const float elbowNow = angleBetween(a - b, c - b);
  const float shoulderWanted = lawOfCosines(upperLength, reach, lowerLength);
  const float elbowWanted = lawOfCosines(upperLength, lowerLength, reach);
  const Quat shoulderTurn = glm::angleAxis(shoulderWanted - shoulderNow, axis);
  const Quat elbowTurn = glm::angleAxis(elbowWanted - elbowNow, axis);

  Quat swing{1, 0, 0, 0};
  const Vec3 swingAxis = glm::cross(ac, at);
  if (glm::length(swingAxis) > kEpsilon * glm::length(ac) * glm::length(at)) {
    swing = glm::angleAxis(angleBetween(ac, at), glm::normalize(swingAxis));
  }

  const Quat upperWorld = upper.rotation();
  lower.setRotation(elbowTurn * lower.rotation());
  upper.setRotation(swing * shoulderTurn * upperWorld);
}

}  // namespace vigil
