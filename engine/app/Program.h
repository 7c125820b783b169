#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vigil {

class Application;

// What a game hands the program: its scenes and state, and the scene it starts in.
struct GameSetup {
  std::string firstScene;
  std::function<void(Application&)> install;
};

// vigil's main: reads the command line, sets up storage and the log, runs the frames and ends a
// headless run with its "scene:" and "state:" lines. Returns the process exit code.
class Program {
 public:
  static int run(const std::vector<std::string>& args, const GameSetup& game);
};

}  // namespace vigil
