#pragma once

#include <memory>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioDevice.h"
#include "core/EngineSystem.h"
#include "core/FrameClock.h"

namespace vigil {

class ComponentRegistry;

// The engine's sound: hands out voices to audio sources, keeps one voice for music, and scales
// everything by the master volume (music also by the music volume). The application pause
// silences the device until it resumes.
class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioDevice> device);
  // Speakers when asked for and a sound device opens (else one warning), otherwise silence
  // that keeps game time.
  static std::unique_ptr<AudioSystem> open(bool speakers, const FrameClock& clock);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* currentOrNull();
  // Lets scene files name AudioSource.
  static void registerComponents(ComponentRegistry& registry);

  int acquireVoice();
  void releaseVoice(int voice);
  void play(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void stop(int voice);
  void setVolume(int voice, float volume);
  bool isPlaying(int voice) const;

  // The music loops until stopped or replaced.
  void playMusic(std::shared_ptr<const AudioClip> clip, float volume = 1.0f);
  void stopMusic();
  bool isMusicPlaying() const;
  const AudioClip* music() const;

  void setMasterVolume(float volume);
  float masterVolume() const { return master_; }
  void setMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }

  void applicationPause(bool paused) override;

 private:
  static constexpr int kMusicVoice = 0;
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool used = false;
  };
  float finalVolume(int voice) const;

  std::unique_ptr<AudioDevice> device_;
  std::vector<Voice> voices_;
  float master_ = 1.0f;
  float musicVolume_ = 1.0f;
};

}  // namespace vigil
