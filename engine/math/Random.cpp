#include "math/Random.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace vigil {

namespace {

// PCG32's reference multiplier and stream; one fixed stream is all the engine needs.
constexpr uint64_t Multiplier = 6364136223846793005ULL;
constexpr uint64_t Increment = 1442695040888963407ULL;

// value() is a multiple of 1 / (2^24 - 1): every such float is exact, and the top draw is 1.
constexpr uint32_t ValueSteps = (1u << 24) - 1u;

}  // namespace

Random::Random(uint64_t seed) {
  this->seed(seed);
}

void Random::seed(uint64_t seed) {
  // PCG's own seeding: one step from zero, add the seed, step again, so nearby seeds part ways.
  state_ = 0;
  next();
  state_ += seed;
  next();
}

uint32_t Random::next() {
  const uint64_t old = state_;
  state_ = old * Multiplier + Increment;
  const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
  // Lemire's multiply-and-reject: the top half of next() * span is uniform once the low halves
  // that would favour some values are thrown away.
  uint64_t product = static_cast<uint64_t>(next()) * span;
  auto low = static_cast<uint32_t>(product);
  if (low < span) {
    const uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<uint64_t>(next()) * span;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<int>(lo + static_cast<int64_t>(product >> 32u));
}

float Random::range(float lo, float hi) {
  return std::lerp(lo, hi, value());
}

float Random::value() {
  return static_cast<float>(next() >> 8u) / static_cast<float>(ValueSteps);
}

Vec3 Random::insideUnitSphere() {
  // Rejection from the enclosing cube keeps the density uniform.
  while (true) {
    // Braces fix the order of the draws, so every compiler gets the same point.
    const Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec2 Random::insideUnitCircle() {
  while (true) {
    const Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Random& Random::global() {
  static Random instance;
  return instance;
}

}  // namespace vigil
