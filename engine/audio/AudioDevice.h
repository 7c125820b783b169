#pragma once

#include <memory>

#include "audio/AudioClip.h"

namespace vigil {

// Where sounds go: numbered voices, each playing one clip at a time. Playing on a busy voice
// cuts its clip off. Volumes are final (master volume already applied), 0-1.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                    bool loop) = 0;
  virtual void stop(int voice) = 0;
  virtual void setVolume(int voice, float volume) = 0;
  virtual bool isPlaying(int voice) const = 0;
  // While paused nothing is heard and nothing advances.
  virtual void setPaused(bool paused) = 0;
};

}  // namespace vigil
