#include "math/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vigil {

namespace {

// Any double written out in full has at most 309 digits before the point and 1074 after it.
constexpr int MaxIntegerDigits = 309;
constexpr int MaxFractionDigits = 1074;

// How many digits after the point write a double out exactly: a value with n binary places
// has exactly n decimal places.
int exactFractionDigits(double value) {
  if (value == 0.0) return 0;
  int exponent = 0;
  std::frexp(value, &exponent);
  return std::clamp(std::numeric_limits<double>::digits - exponent, 0, MaxFractionDigits);
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string Format::shortest(float value) {
  if (value == 0.0f) return "0";
  // Big enough for the longest fixed float: 39 integer digits or 45 decimal places, and a sign.
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return {buffer.data(), result.ptr};
}

std::string Format::fixed(double value, int decimals) {
  // Past 1074 places every double has only zeros left, so longer requests stop there.
  const int places = std::clamp(decimals, 0, MaxFractionDigits);
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");

  // One digit past the wanted places decides the rounding; because the expansion is exact, a 5
  // there means at least half, so the digit alone settles it.
  const int precision = std::max(exactFractionDigits(value), places + 1);
  std::string text(static_cast<size_t>(MaxIntegerDigits + precision + 3), '\0');
  const auto result = std::to_chars(text.data(), text.data() + text.size(), std::abs(value),
                                    std::chars_format::fixed, precision);
  text.resize(static_cast<size_t>(result.ptr - text.data()));

  const size_t point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<size_t>(places));
  if (text[point + 1 + static_cast<size_t>(places)] >= '5') incrementDigits(digits);

  const size_t integerDigits = digits.size() - static_cast<size_t>(places);
  std::string out;
  if (value < 0 && digits.find_first_not_of('0') != std::string::npos) out += '-';
  out.append(digits, 0, integerDigits);
  if (places > 0) {
    out += '.';
    out.append(digits, integerDigits);
  }
  return out;
}

std::string Format::vec3(Vec3 v) {
  // Appended piece by piece: "(" + std::string&& trips a false -Wrestrict in GCC 12 at -O3.
  std::string out = "(";
  out += fixed(static_cast<double>(v.x), 2);
  out += ", ";
  out += fixed(static_cast<double>(v.y), 2);
  out += ", ";
  out += fixed(static_cast<double>(v.z), 2);
  out += ')';
  return out;
}

}  // namespace vigil
