#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vigil {

// Small building blocks for making sounds by code, on float samples at AudioClip::sampleRate.
// Sounds are added into a buffer at a start time; what runs past the end wraps around to the
// start, so a buffer made as a loop has no seam.
class Synth {
 public:
  explicit Synth(double seconds);

  const std::vector<float>& samples() const { return samples_; }
  double length() const;

  // Adds a tone from `start` for `length` seconds whose frequency (Hz) and amplitude follow
  // functions of the time since its start; the phase is integrated, so sweeps stay smooth.
  template <class Frequency, class Amplitude, class Wave>
  void tone(double start, double length, Frequency frequency, Amplitude amplitude, Wave wave) {
    double phase = 0;
    const size_t first = indexOf(start), count = indexOf(length);
    for (size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      at(first + i) += static_cast<float>(amplitude(t) * wave(phase));
      phase += frequency(t) / kRate;
      phase -= static_cast<double>(static_cast<int64_t>(phase));
    }
  }
  // Adds noise through a filter whose cutoff (Hz) and amplitude follow the time since `start`.
  template <class Cutoff, class Amplitude>
  void noise(double start, double length, Cutoff cutoff, Amplitude amplitude, uint32_t seed = 1) {
    double low = 0, band = 0;
    const size_t first = indexOf(start), count = indexOf(length);
    for (size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      // A state-variable filter: the low output gives body, the band output air.
      const double f = std::min(1.0, 6.283185307179586 * cutoff(t) / kRate);
      low += f * band;
      band += f * (white(seed) - low - 0.7 * band);
      at(first + i) += static_cast<float>(amplitude(t) * (low + 0.5 * band));
    }
  }

  static double sine(double phase);
  static double triangle(double phase);
  // Only the first harmonics of a square and a saw, so neither buzzes.
  static double softSquare(double phase);
  static double softSaw(double phase);
  // A rise over `attack` seconds, then a fall to about 1/e every `decay` seconds.
  static double pluck(double t, double attack, double decay);
  // Rises to 1 at `peak` seconds and falls back to 0 at `length`.
  static double swell(double t, double peak, double length);

  // Scales the loudest sample to `peak`.
  void normalize(float peak);
  // Fades the last `seconds` to silence, so a one-shot sound ends without a click.
  void fadeOut(double seconds);

 private:
  static constexpr double kRate = 44100.0;
  static size_t indexOf(double seconds);
  float& at(size_t i) { return samples_[i % samples_.size()]; }
  static double white(uint32_t& state);

  std::vector<float> samples_;
};

}  // namespace vigil
