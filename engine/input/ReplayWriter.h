#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "input/InputEvent.h"
#include "input/Replay.h"

namespace vigil {

// Writes a replay as text, line by line while the run goes on:
//   vigil-replay 1
//   seed 7
//   dt 0.016666666666666666
//   scene Startup
//   12 key_down Space          (frame, event)
//   end 600                    (frames the run lasted)
// A file without its end line was cut short and is refused on reading.
class ReplayWriter {
 public:
  explicit ReplayWriter(std::ostream& out) : out_(out) {}

  void header(uint64_t seed, double dt, const std::string& scene,
              const std::vector<GivenFlag>& flags = {});
  void event(uint64_t frame, const InputEvent& event);
  void end(uint64_t frames);

  static std::string toText(const Replay& replay);

 private:
  std::ostream& out_;
};

}  // namespace vigil
