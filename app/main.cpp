/*
 * Fills a GameSetup with the first scene, the play flags and an install callback, then passes it
 * with the command line to Program::run, whose result is the exit code. The callback wires the
 * game into the Application it receives: a state contributor, component types in one global
 * registry, the ad services, and the play flags last.
 */
#include <string>
#include <vector>

#include "actors/ActorComponents.h"
#include "ads/AdComponents.h"
#include "ads/AdServices.h"
#include "ads/NRVAdHandler.h"
#include "app/Application.h"
#include "app/Program.h"
#include "autoplay/PlayFlags.h"
#include "cameras/CameraComponents.h"
#include "level/LevelComponents.h"
#include "menus/MenuComponents.h"
#include "player/PlayerComponents.h"
#include "scene_io/ComponentRegistry.h"
#include "shop/ShopComponents.h"
#include "state/GameConstants.h"

int main(int argc, char** argv) {
  using namespace vigil;
  const std::vector<std::string> args(argv + 1, argv + argc);
  GameSetup game;
  game.firstScene = "Startup";
  game::PlayFlags play;
  game.flags = play.flags();
  // Captures play by reference, so the callback may run only while main's play is alive, as it is
  // throughout Program::run.
  game.install = [&play](Application& app) {
    app.engine().addStateContributor(game::GameConstants::describe);
    game::AdComponents::registerComponents(ComponentRegistry::global());
    game::MenuComponents::registerComponents(ComponentRegistry::global());
    game::ShopComponents::registerComponents(ComponentRegistry::global());
    game::LevelComponents::registerComponents(ComponentRegistry::global());
    game::PlayerComponents::registerComponents(ComponentRegistry::global());
    game::ActorComponents::registerComponents(ComponentRegistry::global());
    game::CameraComponents::registerComponents(ComponentRegistry::global());
    game::AdServices::install(app);
    game::NRVAdHandler::RunOnStart();
    play.install(app);
  };
  return Program::run(args, game);
}
