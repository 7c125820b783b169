#include <string>
#include <vector>

#include "app/Application.h"
#include "app/Program.h"
#include "state/GameConstants.h"

int main(int argc, char** argv) {
  using namespace vigil;
  const std::vector<std::string> args(argv + 1, argv + argc);
  GameSetup game;
  game.firstScene = "Startup";
  game.install = [](Application& app) {
    app.engine().addStateContributor(game::GameConstants::describe);
  };
  return Program::run(args, game);
}
