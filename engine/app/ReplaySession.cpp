/*
 * Loads a recorded run into the options, feeds its input events back frame by frame, and writes a
 * new recording of the run in progress. Call prepare before start: start feeds from the replay
 * that prepare loaded and records the options it overwrote. The callbacks given to the input
 * system hold this object's address, so it has to outlive their use.
 */
#include "app/ReplaySession.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "input/ReplayReader.h"

namespace vigil {

std::string ReplaySession::prepare(AppOptions& options, const std::vector<GameFlag>& flags) {
  if (options.replay.empty()) return "";
  ReplayReader::Result read = ReplayReader::load(options.replay);
  if (!read.error.empty()) return read.error;
  replay_ = std::move(read.replay);
  options.seed = replay_.seed;
  options.dt = replay_.dt;
  options.scene = replay_.scene;
  options.gameFlags = replay_.flags;
  // A frame count that is already set wins over the replay's length; the options above are
  // overwritten.
  if (!options.frames) options.frames = static_cast<long>(replay_.frames);
  for (const GivenFlag& given : replay_.flags) {
    const auto flag = std::find_if(flags.begin(), flags.end(),
                                   [&](const GameFlag& f) { return f.name == given.name; });
    const std::string source = "replay " + options.replay + ": ";
    if (flag == flags.end())
      return source + "recorded with " + given.name + ", which is not a flag";
    // An empty answer from take means the value was accepted. Flags earlier in the list have
    // already been applied when a later one is refused.
    if (const std::string expected = flag->take(given.value); !expected.empty()) {
      return source + given.name + " expects " + expected + ", got '" + given.value + "'";
    }
  }
  return "";
}

std::string ReplaySession::start(InputSystem& input, const AppOptions& options,
                                 const std::string& scene) {
  if (!options.replay.empty()) {
    input.setFeed([this](uint64_t frame, std::vector<InputEvent>& queue) {
      // Events of passed frames are delivered too: with events at frames 3, 3 and 5, a first call
      // for frame 4 queues both 3s and leaves 5 waiting.
      for (; next_ < replay_.events.size() && replay_.events[next_].frame <= frame; ++next_) {
        queue.push_back(replay_.events[next_].event);
      }
    });
  }
  if (options.record.empty()) return "";
  recordPath_ = options.record;
  record_.open(recordPath_, std::ios::binary | std::ios::trunc);
  if (!record_) return "cannot write replay " + recordPath_ + ": " + std::strerror(errno);
  writer_ = std::make_unique<ReplayWriter>(record_);
  writer_->header(options.seed, options.dt, scene, options.gameFlags);
  input.setTap([this](uint64_t frame, const InputEvent& e) { writer_->event(frame, e); });
  return "";
}

std::string ReplaySession::finish(uint64_t frames) {
  if (!writer_) return "";
  writer_->end(frames);
  // Closing flushes the buffered tail, so the stream is tested afterwards to catch a write that
  // fails only then.
  record_.close();
  if (!record_) return "cannot write replay " + recordPath_ + ": the file could not be completed";
  return "";
}

}  // namespace vigil
