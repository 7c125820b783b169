#pragma once

#include <string>

#include "math/Types.h"

namespace vigil {

// Number text for the player and for log lines. Never locale dependent, never in exponent
// notation.
struct Format {
  // The shortest text that reads back to the same float: "500", "12345.5", "0.1". Minus zero
  // reads "0".
  static std::string shortest(float value);
  // value rounded to decimals places (clamped to 0..1074), halves away from zero as judged
  // on the exact binary value: 2.5 -> "3", 0.125 -> "0.13", but 1.005 -> "1.00" because the
  // double nearest 1.005 lies just below it. A result of zero never carries a minus sign.
  static std::string fixed(double value, int decimals);
  // "(x, y, z)" with two decimals each, for log lines.
  static std::string vec3(Vec3 v);
};

}  // namespace vigil
