#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "input/InputEvent.h"

namespace vigil {

struct RecordedEvent {
  uint64_t frame = 0;  // the engine frame the event was applied in, from 1
  InputEvent event;
  friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

// A flag the game added to the command line, as given ("--level", "2:3"; a switch has no value).
struct GivenFlag {
  std::string name;
  std::string value;
  friend bool operator==(const GivenFlag&, const GivenFlag&) = default;
};

// A recorded run: what it takes to start it again the same way (seed, frame delta, first scene,
// the game's flags), every input event in the frame it was applied, and how many frames the run
// lasted. Version 1 files have no flags.
struct Replay {
  static constexpr int formatVersion = 2;
  static constexpr int oldestVersion = 1;
  static constexpr uint64_t maxFrames = 2147483647;

  uint64_t seed = 0;
  double dt = 1.0 / 60.0;
  std::string scene;
  std::vector<GivenFlag> flags;
  uint64_t frames = 0;
  std::vector<RecordedEvent> events;
  friend bool operator==(const Replay&, const Replay&) = default;
};

}  // namespace vigil
