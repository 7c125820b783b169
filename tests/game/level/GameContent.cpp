/*
 * Fills the component registry with the engine's and the game's classes, then opens the content
 * folder, puts materials, sounds and animations into its assets and registers its scenes with the
 * engine. The scenes come last, when the classes and assets they may name are in place. The
 * registry is global, so each call registers the same classes again.
 */
#include "GameContent.h"

#include <memory>

#include "actors/ActorComponents.h"
#include "ads/AdComponents.h"
#include "anim/Animation.h"
#include "anim/AnimationContent.h"
#include "audio/AudioSystem.h"
#include "audio/SoundBank.h"
#include "cameras/CameraComponents.h"
#include "level/LevelComponents.h"
#include "nav/NavigationSystem.h"
#include "physics/PhysicsWorld.h"
#include "player/PlayerComponents.h"
#include "render/MaterialFile.h"
#include "render/RenderSystem.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/ContentFolder.h"
#include "shop/ShopComponents.h"
#include "ui/UiSystem.h"

namespace vigil::test {

void installGameContent(Engine& engine) {
  ComponentRegistry& r = ComponentRegistry::global();
  RenderSystem::registerComponents(r);
  AudioSystem::registerComponents(r);
  Animation::registerComponents(r);
  NavigationSystem::registerComponents(r);
  UiSystem::registerComponents(r);
  PhysicsWorld::registerComponents(r);
  game::AdComponents::registerComponents(r);
  game::PlayerComponents::registerComponents(r);
  game::LevelComponents::registerComponents(r);
  game::ActorComponents::registerComponents(r);
  game::CameraComponents::registerComponents(r);
  game::ShopComponents::registerComponents(r);
  // This handle ends with the function, so whatever uses the folder later must hold a share of its
  // own.
  std::shared_ptr<ContentFolder> folder = ContentFolder::open(ContentFolder::locate(), engine);
  MaterialFile::install(folder->assets(), ContentFolder::locate() / "materials");
  SoundBank::install(folder->assets());
  AnimationContent::install(folder->assets(), ContentFolder::locate() / "anim");
  folder->registerScenes();
}

}  // namespace vigil::test
