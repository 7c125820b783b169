/*
 * Makes sounds by arithmetic: wave and envelope functions return one value for one moment, and the
 * templates in the header sum their products into samples_. Waves take a phase in cycles, from 0
 * up to 1, while envelopes take seconds since the sound's start. Normalizing and fading work on
 * the whole buffer, so they belong after the last sound is added.
 */
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/AudioClip.h"

namespace vigil {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

}  // namespace

Synth::Synth(double seconds)
    : samples_(static_cast<size_t>(std::lround(seconds * AudioClip::sampleRate)), 0.0f) {}

double Synth::length() const {
  return static_cast<double>(samples_.size()) / kRate;
}

// A negative time counts as 0, since casting a negative number to size_t would give a huge index.
size_t Synth::indexOf(double seconds) {
  return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * kRate));
}

double Synth::sine(double phase) {
  return std::sin(kTau * phase);
}

double Synth::triangle(double phase) {
  // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives the peak of 1.
  return 1.0 - 4.0 * std::abs(phase - 0.5);
}

double Synth::softSquare(double phase) {
  const double x = kTau * phase;
  return (std::sin(x) + std::sin(3 * x) / 3 + std::sin(5 * x) / 5) * 0.9;
}

double Synth::softSaw(double phase) {
  const double x = kTau * phase;
  return (std::sin(x) + std::sin(2 * x) / 2 + std::sin(3 * x) / 3 + std::sin(4 * x) / 4) * 0.6;
}

double Synth::pluck(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double Synth::swell(double t, double peak, double length) {
  if (t <= 0 || t >= length) return 0;
  if (t < peak) return std::sin(0.5 * std::numbers::pi * t / peak);
  return std::cos(0.5 * std::numbers::pi * (t - peak) / (length - peak));
}

void Synth::normalize(float peak) {
  float top = 0;
  for (const float s : samples_) top = std::max(top, std::abs(s));
  // A silent buffer stays as it is; scaling it would divide by zero.
  if (top <= 0) return;
  for (float& s : samples_) s *= peak / top;
}

void Synth::fadeOut(double seconds) {
  // Counted back from the end: i = 0 is the last sample and becomes exactly 0. A fade longer than
  // the buffer covers all of it.
  const auto n = std::min(samples_.size(), static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    samples_[samples_.size() - 1 - i] *=
        static_cast<float>(static_cast<double>(i) / static_cast<double>(n));
  }
}

double Synth::white(uint32_t& state) {
  // xorshift32: cheap, and the same sound on every machine.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // Maps the state to the range from -1 to 1. The seed must not be 0, because the shifts would
  // keep it 0.
  return static_cast<double>(state) / 2147483648.0 - 1.0;
}

}  // namespace vigil
