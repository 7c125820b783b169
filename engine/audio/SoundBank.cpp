/*
 * Builds the game's sounds from formulas: each recipe layers tones and noise in a Synth,
 * normalizes the mix and returns float samples. A table maps names to recipes; make looks one up,
 * runs it and converts the result into a named clip, and install offers make to the asset library
 * as the loader for audio. The noise calls use fixed numbers, and no recipe takes input, so a
 * sound depends only on its name.
 */
#include "audio/SoundBank.h"

#include <cmath>
#include <functional>
#include <map>

#include "audio/Synth.h"
#include "scene_io/AssetLibrary.h"

namespace vigil {
namespace {

using S = Synth;

// Equal temperament around note 69 at 440 Hz: twelve notes down, 57 gives 220 Hz.
double midi(int note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Wraps a fixed number as a curve over time, which is what tone and noise take for pitch and
// level.
auto constant(double v) {
  return [v](double) { return v; };
}

std::vector<float> click() {
  Synth s(0.05);
  // The pitch drops from 2300 Hz towards 1400 Hz with a time constant of 4 ms.
  s.tone(
      0, 0.05, [](double t) { return 1400 + 900 * std::exp(-t / 0.004); },
      [](double t) { return S::pluck(t, 0.0005, 0.006); }, S::sine);
  s.tone(
      0, 0.05, constant(880), [](double t) { return 0.4 * S::pluck(t, 0.0005, 0.01); },
      S::triangle);
  s.normalize(0.6f);
  s.fadeOut(0.01);
  return s.samples();
}

std::vector<float> swing() {
  Synth s(0.36);
  // The same swell drives both curves, so the first one peaks at the moment the noise is loudest.
  s.noise(
      0, 0.36, [](double t) { return 500 + 3500 * S::swell(t, 0.13, 0.36); },
      [](double t) { return S::swell(t, 0.13, 0.36); }, 7);
  s.normalize(0.55f);
  s.fadeOut(0.02);
  return s.samples();
}

std::vector<float> hit() {
  Synth s(0.3);
  // The tone falls from 165 Hz towards 55 Hz and is down to about 95 Hz after 25 ms, under a noise
  // burst that dies away faster.
  s.tone(
      0, 0.3, [](double t) { return 55 + 110 * std::exp(-t / 0.025); },
      [](double t) { return S::pluck(t, 0.002, 0.07); }, S::sine);
  s.noise(
      0, 0.3, [](double t) { return 300 + 4000 * std::exp(-t / 0.02); },
      [](double t) { return 0.7 * S::pluck(t, 0.001, 0.025); }, 11);
  s.normalize(0.85f);
  s.fadeOut(0.03);
  return s.samples();
}

std::vector<float> fall() {
  Synth s(0.7);
  // Two thuds, the second 0.17 s later at 0.45 of the level. Each lasts 0.5 s, so the later one
  // ends at 0.67 s, inside the 0.7 s buffer.
  for (const auto& [start, level] : {std::pair{0.0, 1.0}, std::pair{0.17, 0.45}}) {
    s.tone(
        start, 0.5, [](double t) { return 40 + 70 * std::exp(-t / 0.04); },
        [level = level](double t) { return level * S::pluck(t, 0.003, 0.13); }, S::sine);
    s.noise(
        start, 0.5, [](double t) { return 150 + 900 * std::exp(-t / 0.15); },
        [level = level](double t) { return 0.5 * level * S::pluck(t, 0.002, 0.16); }, 23);
  }
  s.normalize(0.8f);
  s.fadeOut(0.06);
  return s.samples();
}

std::vector<float> death() {
  Synth s(1.4);
  const auto pitch = [](double t) {
    // The pitch slides from 300 Hz to 90 Hz over 1.4 s, with a wobble of 2.5 percent six times a
    // second.
    return 300 * std::pow(0.3, t / 1.4) * (1 + 0.025 * std::sin(6.283 * 6 * t));
  };
  s.tone(
      0, 1.4, pitch, [](double t) { return S::swell(t, 0.08, 1.4); }, S::softSaw);
  s.tone(
      0, 1.4, [&](double t) { return 1.5 * pitch(t); },
      [](double t) { return 0.3 * S::swell(t, 0.1, 1.4); }, S::triangle);
  s.normalize(0.6f);
  s.fadeOut(0.1);
  return s.samples();
}

// Loops: every partial makes a whole number of cycles in the loop, so it joins without a click.
std::vector<float> carEngine() {
  Synth s(1.0);
  const auto throb = [](double level) {
    // Swings between 0.6 and 1.0 of the level 11 times a second, also a whole number of cycles in
    // the loop.
    return [level](double t) { return level * (0.8 + 0.2 * std::sin(6.283185307179586 * 11 * t)); };
  };
  // With a loop of exactly one second, any whole number of hertz fits. A different length needs
  // every frequency here and in throb checked again.
  s.tone(0, 1.0, constant(44), throb(0.6), S::softSaw);
  s.tone(0, 1.0, constant(88), throb(0.3), S::softSquare);
  s.tone(0, 1.0, constant(22), constant(0.25), S::sine);
  s.tone(0, 1.0, constant(133), constant(0.06), S::triangle);
  // There is no fadeOut in the looping sounds, since it would be heard as a dip at each repeat.
  s.normalize(0.5f);
  return s.samples();
}

std::vector<float> siren() {
  Synth s(2.0);
  // One rise and fall per loop: the sweep averages 900 Hz, 1800 cycles in two seconds.
  const auto wail = [](double t) { return 900 + 300 * std::sin(6.283185307179586 * t / 2.0); };
  s.tone(0, 2.0, wail, constant(0.6), S::softSquare);
  s.tone(
      0, 2.0, [&](double t) { return 2 * wail(t); }, constant(0.15), S::sine);
  s.normalize(0.45f);
  return s.samples();
}

std::vector<float> music() {
  constexpr double beat = 0.5;  // 120 beats a minute, four to the bar, eight bars
  Synth s(32 * beat);
  // A minor, F, C, G, twice.
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}};
  // Bass notes, each an octave (12) below the first note of the chord in the same position, so the
  // two tables must change together.
  const int roots[4] = {45, 41, 48, 43};
  // Indices into the current chord's three notes, not pitches.
  const int arp[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  for (int bar = 0; bar < 8; ++bar) {
    const double at = bar * 4 * beat;
    const int* chord = chords[bar % 4];
    for (int i = 0; i < 3; ++i) {
      s.tone(
          at, 4 * beat, constant(midi(chord[i])),
          [](double t) { return 0.09 * S::swell(t, 0.6, 2.0); }, S::triangle);
    }
    for (int i = 0; i < 8; ++i) {
      // Eight half-beat notes per bar, with the fourth and eighth raised an octave.
      const int note = roots[bar % 4] + (i % 4 == 3 ? 12 : 0);
      s.tone(
          at + i * beat / 2, 0.24, constant(midi(note)),
          [](double t) { return 0.22 * S::pluck(t, 0.005, 0.09); }, S::softSquare);
    }
    for (int i = 0; i < 16; ++i) {
      // The arpeggio runs an octave above the chord, and the last four notes of every second bar
      // go up one more: in bar 1 at i = 12 the note is 53 + 12 + 12 = 77.
      const int note = chord[arp[i % 8]] + 12 + (bar % 2 == 1 && i >= 12 ? 12 : 0);
      s.tone(
          at + i * beat / 4, 0.2, constant(midi(note)),
          [](double t) { return 0.07 * S::pluck(t, 0.003, 0.05); }, S::triangle);
    }
    for (int b = 0; b < 4; ++b) {
      const double t0 = at + b * beat;
      // A falling low tone on the first and third beats, a noise burst on the second and fourth.
      if (b % 2 == 0) {
        s.tone(
            t0, 0.3, [](double t) { return 48 + 110 * std::exp(-t / 0.02); },
            [](double t) { return 0.5 * S::pluck(t, 0.001, 0.09); }, S::sine);
      } else {
        s.noise(
            t0, 0.2, constant(5000), [](double t) { return 0.25 * S::pluck(t, 0.001, 0.05); },
            static_cast<uint32_t>(bar * 4 + b + 1));
      }
      for (int h = 0; h < 2; ++h) {
        s.noise(
            t0 + h * beat / 2, 0.06, constant(11000),
            [](double t) { return 0.05 * S::pluck(t, 0.0005, 0.012); },
            static_cast<uint32_t>(100 + bar * 8 + b * 2 + h));
      }
    }
  }
  s.normalize(0.7f);
  return s.samples();
}

const std::map<std::string, std::function<std::vector<float>()>, std::less<>>& recipes() {
  // Built on the first call and kept. The transparent comparison lets make search with a
  // string_view without building a string, and the map's order makes names() alphabetical.
  static const std::map<std::string, std::function<std::vector<float>()>, std::less<>> all = {
      {"click", click}, {"swing", swing},         {"hit", hit},     {"fall", fall},
      {"death", death}, {"carEngine", carEngine}, {"siren", siren}, {"music", music},
  };
  return all;
}

}  // namespace

std::vector<std::string> SoundBank::names() {
  std::vector<std::string> out;
  for (const auto& [name, recipe] : recipes()) out.push_back(name);
  return out;
}

std::shared_ptr<const AudioClip> SoundBank::make(std::string_view name) {
  const auto it = recipes().find(name);
  if (it == recipes().end()) return nullptr;
  // The recipe runs on each call, so two calls with the same name give two separate clips with
  // equal samples.
  auto clip = std::make_shared<AudioClip>(AudioClip::fromFloats(it->second()));
  clip->setName(std::string(name));
  return clip;
}

void SoundBank::install(AssetLibrary& assets) {
  assets.addLoader(AudioClip::kind, [](const std::string& name, std::string& error) {
    std::shared_ptr<const Asset> clip = make(name);
    // An unknown name gives a null asset and a message listing the valid names, such as
    // "carEngine, click, death".
    if (!clip) {
      std::string known;
      for (const std::string& n : names()) known += (known.empty() ? "" : ", ") + n;
      error = "no sound named '" + name + "' (sounds: " + known + ")";
    }
    return clip;
  });
}

}  // namespace vigil
