/*
 * Pretends to play clips by noting the game time at which each voice will be finished.
 */
#include "audio/SilentDevice.h"

namespace vigil {

void SilentDevice::play(int voice, const std::shared_ptr<const AudioClip>& clip, float, bool loop) {
  if (voice < 0) return;
  const auto index = static_cast<size_t>(voice);
  if (voices_.size() <= index) voices_.resize(index + 1);
  // A clip of 22050 samples started at 2.0 ends at 2.5. A null clip leaves the voice not playing.
  voices_[index] = {clock_.time + (clip ? clip->length() : 0.0), loop, clip != nullptr};
}

void SilentDevice::stop(int voice) {
  if (voice >= 0 && static_cast<size_t>(voice) < voices_.size()) {
    voices_[static_cast<size_t>(voice)].playing = false;
  }
}

bool SilentDevice::isPlaying(int voice) const {
  if (voice < 0 || static_cast<size_t>(voice) >= voices_.size()) return false;
  const Voice& v = voices_[static_cast<size_t>(voice)];
  // The tolerance lets a clip end on the intended frame even if the summed clock falls slightly
  // short of the end.
  return v.playing && (v.loop || clock_.time + FrameClock::tolerance < v.end);
}

}  // namespace vigil
