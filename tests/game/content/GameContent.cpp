/*
 * Fills the global component registry with the game's classes, then opens the content folder for
 * the engine, registers its scenes and returns the folder. The classes go in before the folder is
 * opened, so that they are already known when a scene from it names one.
 */
#include "GameContent.h"

#include "actors/ActorComponents.h"
#include "ads/AdComponents.h"
#include "app/Program.h"
#include "cameras/CameraComponents.h"
#include "level/LevelComponents.h"
#include "menus/MenuComponents.h"
#include "player/PlayerComponents.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/ContentFolder.h"
#include "shop/ShopComponents.h"

namespace vigil::test {

std::shared_ptr<ContentFolder> installGameContent(Engine& engine) {
  ComponentRegistry& r = ComponentRegistry::global();
  game::AdComponents::registerComponents(r);
  game::MenuComponents::registerComponents(r);
  game::PlayerComponents::registerComponents(r);
  game::LevelComponents::registerComponents(r);
  game::ActorComponents::registerComponents(r);
  game::CameraComponents::registerComponents(r);
  game::ShopComponents::registerComponents(r);
  std::shared_ptr<ContentFolder> folder = Program::openContent(ContentFolder::locate(), engine);
  folder->registerScenes();
  return folder;
}

}  // namespace vigil::test
