#include <gtest/gtest.h>

#include <cmath>

#include "audio/SoundBank.h"
#include "scene_io/AssetLibrary.h"

namespace vigil {
namespace {

struct Level {
  double rms = 0;
  int peak = 0;
};

Level levelOf(const std::vector<int16_t>& s, size_t from, size_t to) {
  Level l;
  for (size_t i = from; i < to; ++i) {
    l.rms += static_cast<double>(s[i]) * s[i];
    l.peak = std::max(l.peak, std::abs(static_cast<int>(s[i])));
  }
  l.rms = std::sqrt(l.rms / static_cast<double>(std::max<size_t>(to - from, 1))) / 32767.0;
  return l;
}

// Every sound is audible without clipping. One-shots end in silence, so stopping them never
// clicks; loops end where they begin, so repeating them never clicks either.
TEST(SoundBank, SoundsAreAudibleUnclippedAndEndCleanly) {
  const std::vector<std::string> loops = {"carEngine", "siren", "music"};
  ASSERT_EQ(SoundBank::names().size(), 8u);
  for (const std::string& name : SoundBank::names()) {
    SCOPED_TRACE(name);
    const auto clip = SoundBank::make(name);
    ASSERT_TRUE(clip);
    const auto& s = clip->samples();
    ASSERT_GT(s.size(), 1000u);
    const Level whole = levelOf(s, 0, s.size());
    EXPECT_GT(whole.rms, 0.03);
    EXPECT_LT(whole.peak, 32767);
    // The largest step between neighbours anywhere in the sound, against the step at its end.
    int steepest = 0;
    for (size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
    if (std::find(loops.begin(), loops.end(), name) != loops.end()) {
      EXPECT_LE(std::abs(s.front() - s.back()), steepest);
      EXPECT_GT(levelOf(s, s.size() - 2000, s.size()).rms, 0.005) << "a loop plays to its end";
    } else {
      EXPECT_LE(std::abs(s.back()), 40);
    }
  }
  EXPECT_EQ(SoundBank::make("kazoo"), nullptr);
}

TEST(SoundBank, ContentNamesSoundsAsAudioAssets) {
  AssetLibrary assets;
  SoundBank::install(assets);
  std::string error;
  const auto hit = assets.find<AudioClip>("hit", error);
  ASSERT_TRUE(hit) << error;
  EXPECT_EQ(hit->name(), "hit");
  EXPECT_NEAR(hit->length(), 0.3, 1e-3);
  EXPECT_FALSE(assets.find<AudioClip>("kazoo", error));
  EXPECT_NE(error.find("no sound named 'kazoo' (sounds: carEngine, click, death"),
            std::string::npos)
      << error;
}

}  // namespace
}  // namespace vigil
