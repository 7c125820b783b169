/*
 * Plays a component's clip through the current audio system, on a voice borrowed at the first play
 * and kept until the component is destroyed. Stopping silences the voice without giving it back.
 * Every use looks the system up again and does nothing when there is none, so a source can outlive
 * it.
 */
#include "audio/AudioSource.h"

#include "audio/AudioSystem.h"

namespace vigil {

// Two sources sharing a voice number would cut each other off, and the first one destroyed would
// release the other's voice.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      playOnAwake(other.playOnAwake) {}

AudioSource::~AudioSource() {
  if (AudioSystem* audio = AudioSystem::currentOrNull(); audio && voice_ >= 0) {
    audio->releaseVoice(voice_);
  }
}

void AudioSource::reflect(ClassBuilder& c) {
  c.field("clip", &AudioSource::clip);
  c.field("volume", &AudioSource::volume);
  c.field("loop", &AudioSource::loop);
  c.field("playOnAwake", &AudioSource::playOnAwake);
  c.method("Play", &AudioSource::play);
  c.method("Stop", &AudioSource::stop);
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::play() {
  AudioSystem* audio = AudioSystem::currentOrNull();
  if (!audio) return;
  if (voice_ < 0) voice_ = audio->acquireVoice();
  audio->play(voice_, clip.shared(), volume, loop);
}

void AudioSource::stop() {
  if (AudioSystem* audio = AudioSystem::currentOrNull(); audio && voice_ >= 0) audio->stop(voice_);
}

bool AudioSource::isPlaying() const {
  const AudioSystem* audio = AudioSystem::currentOrNull();
  return audio && voice_ >= 0 && audio->isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
  volume = v;
  // Writing the volume field directly reaches the device only at the next play; this call also
  // changes a sound already playing.
  if (AudioSystem* audio = AudioSystem::currentOrNull(); audio && voice_ >= 0) {
    audio->setVolume(voice_, v);
  }
}

}  // namespace vigil
