#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input/Replay.h"

namespace vigil {

// What the command line asked for.
struct AppOptions {
  bool headless = false;
  double dt = 1.0 / 60.0;      // frame delta of a headless run
  std::string scene;           // empty: the game's first scene
  std::optional<long> frames;  // headless runs stop after this many frames
  uint64_t seed = 0;
  std::string dataDir;  // empty: the XDG folders
  bool offline = false;
  double onlineAfter = 0;   // seconds until the internet counts as reachable
  std::string adsSettings;  // the ad and analytics SDKs' settings file; empty: config/ads.json
  std::string record;       // write every input event of the run to this file
  std::string replay;       // feed a recorded run's input back from this file
  std::string screenshot;   // a windowed run saves its last frame here as a PNG
  std::vector<GivenFlag> gameFlags;  // the game's flags as given, for a recording to repeat
  // --check-content [DIR]: check DIR's scenes and prefabs ("" for the game's content) and exit.
  std::optional<std::string> checkContent;
  bool help = false;
};

}  // namespace vigil
