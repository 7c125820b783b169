#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameFlag.h"

namespace vigil {

class Application;
class ContentFolder;
class Engine;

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
  // Opens a content folder as the program does: the engine's classes registered for its files,
  // its materials, synthesised sounds and animations as assets, and rigs' materials looked up
  // in it while it lives. Tests of the game's own content open it the same way.
  static std::shared_ptr<ContentFolder> openContent(const std::filesystem::path& dir,
                                                    Engine& engine);
};

}  // namespace vigil
