#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioDevice.h"

struct Mix_Chunk;

namespace vigil {

// Speakers through SDL2_mixer: a mixer channel per voice, each clip turned once into a stereo
// chunk in the device's format.
class MixerDevice : public AudioDevice {
 public:
  // Null, with the reason in *error, when no sound device can be opened.
  static std::unique_ptr<MixerDevice> open(std::string* error);
  ~MixerDevice() override;
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  void play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume,
            bool loop) override;
  void stop(int voice) override;
  void setVolume(int voice, float volume) override;
  bool isPlaying(int voice) const override;
  void setPaused(bool paused) override;

 private:
  struct Chunk {
    std::shared_ptr<const AudioClip> clip;  // kept alive while its chunk exists
    std::vector<int16_t> stereo;
    Mix_Chunk* chunk = nullptr;
  };

  MixerDevice() = default;
  Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip);
  void ensureChannels(int voice);

  std::map<const AudioClip*, std::unique_ptr<Chunk>> chunks_;
  int channels_ = 0;
};

}  // namespace vigil
