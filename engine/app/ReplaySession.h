#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/GameFlag.h"
#include "input/InputSystem.h"
#include "input/Replay.h"
#include "input/ReplayWriter.h"

namespace vigil {

// --record and --replay for one run of the program. A replay brings its own seed, frame delta,
// first scene and length, and replaces live input, so a headless replay repeats the recorded
// run frame for frame (from the same saved data).
class ReplaySession {
 public:
  ReplaySession() = default;
  ReplaySession(const ReplaySession&) = delete;
  ReplaySession& operator=(const ReplaySession&) = delete;

  // Reads the --replay file into the options and hands its game flags to `flags` as the command
  // line would have; the error, or "".
  std::string prepare(AppOptions& options, const std::vector<GameFlag>& flags);
  // Feeds the replay to the input system and starts the --record file; the error, or "".
  std::string start(InputSystem& input, const AppOptions& options, const std::string& scene);
  // Ends the record with the number of frames the run lasted; the error, or "".
  std::string finish(uint64_t frames);

 private:
  Replay replay_;
  size_t next_ = 0;
  std::string recordPath_;
  std::ofstream record_;
  std::unique_ptr<ReplayWriter> writer_;
};

}  // namespace vigil
