/*
 * Plays clips through SDL2_mixer, using the voice number as the channel number. The first play of
 * a clip builds a stereo chunk that is cached until the device is destroyed, so replaying it costs
 * no conversion. Channels are added as higher voices are played, and calls for a voice beyond them
 * have no effect.
 */
#include "audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace vigil {
namespace {

int mixerVolume(float volume) {
  // Maps 0-1 onto the mixer's 0-128 scale, so 0.5 gives 64.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  // No format changes allowed: SDL converts, so every chunk is 16-bit stereo at our rate.
  if (Mix_OpenAudioDevice(AudioClip::sampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    if (error) *error = std::string("no sound device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<MixerDevice>(new MixerDevice());
}

MixerDevice::~MixerDevice() {
  // Channels are halted before their chunks are freed, and the chunks are freed while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  for (const auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk->chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
  // The key is the clip's address. The entry shares ownership of the clip, so that address cannot
  // be reused by a different clip while the chunk is cached.
  auto& slot = chunks_[clip.get()];
  if (!slot) {
    slot = std::make_unique<Chunk>();
    slot->clip = clip;
    const auto& mono = clip->samples();
    slot->stereo.resize(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i)
      slot->stereo[2 * i] = slot->stereo[2 * i + 1] = mono[i];
    // The mixer does not copy these samples, it points into the vector. The vector must therefore
    // keep its size and live as long as the chunk; freeing the chunk leaves the samples to the
    // vector.
    slot->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(slot->stereo.data()),
                                    static_cast<Uint32>(slot->stereo.size() * sizeof(int16_t)));
  }
  return slot->chunk;
}

void MixerDevice::ensureChannels(int voice) {
  if (voice < channels_) return;
  // Doubling keeps reallocations rare: playing voices 0, 1 and 2 in turn gives 1, 2 and then 4
  // channels.
  channels_ = std::max(voice + 1, channels_ * 2);
  Mix_AllocateChannels(channels_);
}

void MixerDevice::play(int voice, const std::shared_ptr<const AudioClip>& clip, float volume,
                       bool loop) {
  if (voice < 0) return;
  ensureChannels(voice);
  if (!clip || clip->samples().empty()) {
    // Playing nothing still cuts off what the voice was playing.
    Mix_HaltChannel(voice);
    return;
  }
  Mix_Chunk* chunk = chunkFor(clip);
  // Set before the start, so the clip does not begin at the channel's previous volume.
  Mix_Volume(voice, mixerVolume(volume));
  Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void MixerDevice::stop(int voice) {
  if (voice >= 0 && voice < channels_) Mix_HaltChannel(voice);
}

void MixerDevice::setVolume(int voice, float volume) {
  if (voice >= 0 && voice < channels_) Mix_Volume(voice, mixerVolume(volume));
}

bool MixerDevice::isPlaying(int voice) const {
  // The mixer counts a paused channel as playing.
  return voice >= 0 && voice < channels_ && Mix_Playing(voice) != 0;
}

void MixerDevice::setPaused(bool paused) {
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace vigil
