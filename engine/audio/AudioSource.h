#pragma once

#include <memory>

#include "audio/AudioClip.h"
#include "core/Asset.h"
#include "core/ClassBuilder.h"
#include "core/Component.h"

namespace vigil {

// Plays one clip at a time on its own voice: playing again, or playing after a new clip was
// set, cuts off what was playing. Disabling the source stops it; playOnAwake starts it each
// time it is enabled. Without an audio system (a bare engine) nothing plays.
class AudioSource : public Component {
 public:
  AssetRef<AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  AudioSource() = default;
  // A copy has the settings but not the voice.
  AudioSource(const AudioSource& other);
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() override;

  static void reflect(ClassBuilder& c);
  void onEnable() override;
  void onDisable() override;

  void setClip(std::shared_ptr<const AudioClip> newClip) {
    clip = AssetRef<AudioClip>(std::move(newClip));
  }
  void play();
  void stop();
  bool isPlaying() const;
  void setVolume(float v);

 private:
  int voice_ = -1;
};

}  // namespace vigil
