#pragma once

#include <cstdint>
#include <vector>

#include "core/Asset.h"

namespace vigil {

// A sound as mono 16-bit samples at the engine's one sample rate.
class AudioClip : public Asset {
 public:
  static constexpr const char* kind = "audio";
  static constexpr int sampleRate = 44100;

  AudioClip() = default;
  explicit AudioClip(std::vector<int16_t> samples) : samples_(std::move(samples)) {}
  // Samples in [-1, 1]; anything outside is clipped.
  static AudioClip fromFloats(const std::vector<float>& samples);

  const std::vector<int16_t>& samples() const { return samples_; }
  double length() const { return static_cast<double>(samples_.size()) / sampleRate; }

 private:
  std::vector<int16_t> samples_;
};

}  // namespace vigil
