/*
 * Converts float samples to 16-bit ones by clamping, scaling and rounding: 0.5 becomes 16384, and
 * -2.0 becomes -32767, so -32768 is never produced.
 */
#include "audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace vigil {

AudioClip AudioClip::fromFloats(const std::vector<float>& samples) {
  std::vector<int16_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
    return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return AudioClip(std::move(out));
}

}  // namespace vigil
