#pragma once

#include <cstdint>
#include <string>

namespace vigil::adnetwork {

struct AdError {
  int code = 0;
  std::string message;
};

// A paid impression: the value in millionths of the currency unit.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

// Targeting of a load; the stand-in serves every request alike.
struct AdRequest {};

// In density-independent units.
struct AdSize {
  int width = 320;
  int height = 50;
  static constexpr AdSize banner() { return {320, 50}; }
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace vigil::adnetwork
