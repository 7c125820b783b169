#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/GameFlag.h"

namespace vigil {

class Application;

// What a game hands the program: its scenes and state, the scene it starts in, and the flags it
// adds to the command line (read before `install` runs, listed by --help).
struct GameSetup {
  std::string firstScene;
  std::function<void(Application&)> install;
  std::vector<GameFlag> flags;
};

// vigil's main: reads the command line, sets up storage and the log, runs the frames and ends a
// headless run with its "scene:" and "state:" lines. Returns the process exit code.
class Program {
 public:
  static int run(const std::vector<std::string>& args, const GameSetup& game);
};

}  // namespace vigil
