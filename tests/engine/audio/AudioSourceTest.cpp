/*
 * Checks sound at three levels. AudioSource runs in a headless application whose device counts
 * game time, so stepping frames plays the clip. AudioSystem is given a recording device that shows
 * the final volumes. MixerDevice plays through the real mixer library and has to wait in real
 * time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TestApp.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "audio/MixerDevice.h"
#include "core/FrameClock.h"

namespace vigil {
namespace {

std::shared_ptr<const AudioClip> silence(double seconds) {
  // The samples are all zero because only the number of them matters: it sets how long the clip
  // plays.
  return std::make_shared<AudioClip>(
      std::vector<int16_t>(static_cast<size_t>(seconds * AudioClip::sampleRate), 0));
}

class AudioSourceTest : public testing::Test {
 protected:
  AudioSource& source(bool playOnAwake = false) {
    AudioSource* made = nullptr;
    // The clip and playOnAwake are set while the scene is being built, before the component wakes;
    // set later, they would miss the automatic start.
    app.loadScene("S", [&](Scene& s) {
      made = &s.createObject("Speaker").addComponent<AudioSource>();
      made->setClip(silence(0.5));
      made->playOnAwake = playOnAwake;
    });
    return *made;
  }
  test::TestApp app;  // headless: the silent device keeps game time
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInGameTime) {
  AudioSource& s = source();
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_TRUE(s.isPlaying());
  app.stepSeconds(0.45);
  EXPECT_TRUE(s.isPlaying());
  // Stopped game time holds the sound where it is.
  Time::setTimeScale(0);
  // This second passes in real time only. The clip stays at 0.45 s of its 0.5 s, and the 0.06 s
  // stepped afterwards carries it past the end.
  app.stepSeconds(1);
  EXPECT_TRUE(s.isPlaying());
  Time::setTimeScale(1);
  app.stepSeconds(0.06);
  EXPECT_FALSE(s.isPlaying());

  s.loop = true;
  s.play();
  // Three seconds is six lengths of the clip, so only looping can keep it playing.
  app.stepSeconds(3);
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ANewClipCutsOffTheOld) {
  AudioSource& s = source();
  s.setClip(silence(5));
  s.play();
  app.stepSeconds(1);
  s.setClip(silence(0.2));
  s.play();
  // The old clip would have 4 s left, so silence after 0.25 s shows that the new 0.2 s clip
  // replaced it.
  app.stepSeconds(0.25);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlaysOnEnableStopsOnDisableAndCopiesPlayApart) {
  AudioSource& s = source(true);
  EXPECT_TRUE(s.isPlaying());
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  s.gameObject().setActive(true);
  EXPECT_TRUE(s.isPlaying());

  GameObject& copy = app.engine().instantiate(s.gameObject());
  auto* other = copy.getComponent<AudioSource>();
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->isPlaying());
  // Stopping the copy must leave the original playing, so the two cannot share a voice.
  other->stop();
  EXPECT_FALSE(other->isPlaying());
  EXPECT_TRUE(s.isPlaying());
}

// What the device is told, to see the volumes the system hands it.
class RecordingDevice : public AudioDevice {
 public:
  // The last volume given for each voice, whether by play or by setVolume.
  std::map<int, float> volumes;
  bool paused = false;
  void play(int voice, const std::shared_ptr<const AudioClip>&, float volume, bool) override {
    volumes[voice] = volume;
  }
  void stop(int) override {}
  void setVolume(int voice, float volume) override { volumes[voice] = volume; }
  bool isPlaying(int) const override { return false; }
  void setPaused(bool p) override { paused = p; }
};

TEST(AudioSystem, MasterAndMusicVolumesScaleWhatIsPlaying) {
  auto device = std::make_unique<RecordingDevice>();
  // The system takes ownership of the device, so keep a reference for looking inside; it is valid
  // while `audio` lives.
  RecordingDevice& d = *device;
  AudioSystem audio(std::move(device));
  const int voice = audio.acquireVoice();
  EXPECT_NE(voice, audio.acquireVoice());
  audio.play(voice, silence(1), 0.8f, false);
  audio.playMusic(silence(1), 0.5f);
  // Music plays on voice 0.
  const int music = 0;
  EXPECT_FLOAT_EQ(d.volumes[voice], 0.8f);
  EXPECT_FLOAT_EQ(d.volumes[music], 0.5f);
  audio.setMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(d.volumes[voice], 0.4f);
  EXPECT_FLOAT_EQ(d.volumes[music], 0.25f);
  audio.setMusicVolume(0.2f);
  EXPECT_FLOAT_EQ(d.volumes[voice], 0.4f);
  // Three factors multiply: 0.5 given to playMusic, 0.2 music volume and 0.5 master make 0.05. The
  // other voice ignores the music volume.
  EXPECT_FLOAT_EQ(d.volumes[music], 0.05f);
  audio.setVolume(voice, 2.0f);  // past full is full
  // 2.0 is cut to 1 before the master volume of 0.5 is applied.
  EXPECT_FLOAT_EQ(d.volumes[voice], 0.5f);
  audio.applicationPause(true);
  EXPECT_TRUE(d.paused);
  audio.applicationPause(false);
  EXPECT_FALSE(d.paused);
}

// Through SDL2_mixer on SDL's dummy driver, which consumes sound at the real rate without
// speakers.
TEST(MixerDevice, PlaysUntilTheClipEndsOrIsStopped) {
  // SDL reads this when audio is opened, so it must be set first.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto mixer = MixerDevice::open(&error);
  ASSERT_TRUE(mixer) << error;
  mixer->play(3, silence(0.1), 1, false);
  EXPECT_TRUE(mixer->isPlaying(3));
  EXPECT_FALSE(mixer->isPlaying(2));
  // The deadline turns a sound that never ends into a failure instead of a hang.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (mixer->isPlaying(3) && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(mixer->isPlaying(3));
  mixer->play(3, silence(0.1), 1, true);
  // Three clip lengths pass, so a sound still playing must have looped.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(mixer->isPlaying(3));
  mixer->stop(3);
  EXPECT_FALSE(mixer->isPlaying(3));
}

}  // namespace
}  // namespace vigil
