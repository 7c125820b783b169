#pragma once

#include <cstdint>

#include "math/Types.h"

namespace vigil {

// The engine's seedable random numbers: a PCG32 generator with its own range mappings, so a
// seed gives the same sequence on every platform and standard library.
class Random {
 public:
  explicit Random(uint64_t seed = 0);

  // Restarts the sequence; the same seed always gives the same numbers.
  void seed(uint64_t seed);
  // 32 uniformly random bits.
  uint32_t next();
  // An integer in [lo, hi), every value equally likely; lo when hi <= lo.
  int range(int lo, int hi);
  // A float in [lo, hi], both ends included; range(a, a) == a.
  float range(float lo, float hi);
  // A float in [0, 1], both ends included.
  float value();
  Vec3 insideUnitSphere();
  Vec2 insideUnitCircle();

  // The process-wide generator, seeded by the engine from --seed; main thread only.
  static Random& global();

 private:
  uint64_t state_ = 0;
};

}  // namespace vigil
