/*
 * Keeps a table of voices whose indices are the voice numbers passed to the device, and works out
 * the volume the device is given. A source acquires a voice, plays and stops on it, then releases
 * it for reuse; music goes through the same play and stop on voice 0. Each voice remembers its own
 * unscaled volume, so master and music changes can be applied again at any time.
 */
#include "audio/AudioSystem.h"

#include <algorithm>

#include "audio/AudioSource.h"
#include "audio/MixerDevice.h"
#include "audio/SilentDevice.h"
#include "core/Log.h"
#include "scene_io/ComponentRegistry.h"

namespace vigil {
namespace {

AudioSystem* currentSystem = nullptr;

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(std::move(device)), voices_(1) {
  voices_[kMusicVoice].used = true;
  // The newer system still becomes the current one; the error is only logged.
  if (currentSystem) Log::error("a second audio system was made while one is running");
  currentSystem = this;
}

std::unique_ptr<AudioSystem> AudioSystem::open(bool speakers, const FrameClock& clock) {
  if (speakers) {
    std::string error;
    if (auto mixer = MixerDevice::open(&error))
      return std::make_unique<AudioSystem>(std::move(mixer));
    Log::warning("playing without sound: " + error);
  }
  return std::make_unique<AudioSystem>(std::make_unique<SilentDevice>(clock));
}

AudioSystem::~AudioSystem() {
  // An older system that is destroyed after being replaced must not clear its successor.
  if (currentSystem == this) currentSystem = nullptr;
}

AudioSystem* AudioSystem::currentOrNull() {
  return currentSystem;
}

void AudioSystem::registerComponents(ComponentRegistry& registry) {
  registry.add<AudioSource>("AudioSource");
}

int AudioSystem::acquireVoice() {
  // The lowest free slot is taken first: with voices 0 to 3 in use and 2 released, the next caller
  // gets 2. The table grows only when no slot is free, and it never shrinks, so numbers already
  // handed out stay valid.
  for (size_t i = 0; i < voices_.size(); ++i) {
    if (!voices_[i].used) {
      voices_[i].used = true;
      return static_cast<int>(i);
    }
  }
  voices_.push_back({nullptr, 1.0f, true});
  return static_cast<int>(voices_.size() - 1);
}

void AudioSystem::releaseVoice(int voice) {
  // The music voice cannot be released, otherwise acquireVoice could hand it to a source.
  if (voice <= kMusicVoice || static_cast<size_t>(voice) >= voices_.size()) return;
  device_->stop(voice);
  voices_[static_cast<size_t>(voice)] = {};
}

float AudioSystem::finalVolume(int voice) const {
  const float own = voices_[static_cast<size_t>(voice)].volume;
  // With own volume 0.5, master 0.8 and music 0.5, the music voice gets 0.2 and any other voice
  // 0.4.
  return std::clamp(own, 0.0f, 1.0f) * master_ * (voice == kMusicVoice ? musicVolume_ : 1.0f);
}

void AudioSystem::play(int voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (voice < 0 || static_cast<size_t>(voice) >= voices_.size()) return;
  Voice& v = voices_[static_cast<size_t>(voice)];
  // The clip stays in the table after it ends or is stopped, until the voice is played again or
  // released.
  v.clip = std::move(clip);
  v.volume = volume;
  device_->play(voice, v.clip, finalVolume(voice), loop);
}

void AudioSystem::stop(int voice) {
  if (voice >= 0 && static_cast<size_t>(voice) < voices_.size()) device_->stop(voice);
}

void AudioSystem::setVolume(int voice, float volume) {
  if (voice < 0 || static_cast<size_t>(voice) >= voices_.size()) return;
  voices_[static_cast<size_t>(voice)].volume = volume;
  device_->setVolume(voice, finalVolume(voice));
}

bool AudioSystem::isPlaying(int voice) const {
  return device_->isPlaying(voice);
}

void AudioSystem::playMusic(std::shared_ptr<const AudioClip> clip, float volume) {
  play(kMusicVoice, std::move(clip), volume, true);
}

void AudioSystem::stopMusic() {
  stop(kMusicVoice);
}

bool AudioSystem::isMusicPlaying() const {
  return isPlaying(kMusicVoice);
}

const AudioClip* AudioSystem::music() const {
  // The slot keeps its clip after stopping, so the device is asked whether it is still playing.
  return isMusicPlaying() ? voices_[kMusicVoice].clip.get() : nullptr;
}

void AudioSystem::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  for (size_t i = 0; i < voices_.size(); ++i) {
    // Free voices are skipped; they get their volume at their next play.
    if (voices_[i].used) device_->setVolume(static_cast<int>(i), finalVolume(static_cast<int>(i)));
  }
}

void AudioSystem::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  device_->setVolume(kMusicVoice, finalVolume(kMusicVoice));
}

void AudioSystem::applicationPause(bool paused) {
  device_->setPaused(paused);
}

}  // namespace vigil
