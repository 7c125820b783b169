#pragma once

#include <vector>

#include "audio/AudioDevice.h"
#include "core/FrameClock.h"

namespace vigil {

// The device of headless runs: nothing is heard, but a clip plays for its length in game time,
// so behaviour that waits for a sound to end runs the same as with speakers, and reproducibly.
class SilentDevice : public AudioDevice {
 public:
  explicit SilentDevice(const FrameClock& clock) : clock_(clock) {}

  void play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume,
            bool loop) override;
  void stop(int voice) override;
  void setVolume(int, float) override {}
  bool isPlaying(int voice) const override;
  void setPaused(bool) override {}

 private:
  struct Voice {
    double end = 0;  // game time the clip is over
    bool loop = false;
    bool playing = false;
  };

  const FrameClock& clock_;
  std::vector<Voice> voices_;
};

}  // namespace vigil
