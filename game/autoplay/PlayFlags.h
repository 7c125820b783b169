#pragma once

#include <string>
#include <vector>

#include "app/GameFlag.h"

namespace vigil {
class Application;
}

namespace vigil::game {

// The game's own flags on vigil's command line: --autoplay hands the play to the bot, and
// --level MODE:LEVEL chooses the level the gameplay scene starts in (with --scene GamePlay,
// instead of the menus' choice).
class PlayFlags {
 public:
  // The flags, for the program's command line; what they read is kept here.
  std::vector<GameFlag> flags();
  // What the flags asked for, once the game's classes are in: the chosen level in the shared
  // state, and the bot, which ends a headless run at the first result and plays on in a window.
  void install(Application& app) const;

  // Reads "MODE:LEVEL"; returns what the text should look like when it is not that, else "".
  static std::string readLevel(const std::string& text, int& mode, int& level);

 private:
  bool autoplay_ = false;
  int mode_ = 0;  // 0: no level chosen
  int level_ = 0;
};

}  // namespace vigil::game
