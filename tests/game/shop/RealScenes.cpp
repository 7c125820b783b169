#include "RealScenes.h"

#include <memory>
#include <stdexcept>

#include "actors/ActorComponents.h"
#include "ads/AdComponents.h"
#include "anim/Animation.h"
#include "anim/AnimationContent.h"
#include "anim/BoneShape.h"
#include "audio/AudioSystem.h"
#include "audio/SoundBank.h"
#include "cameras/CameraComponents.h"
#include "level/LevelComponents.h"
#include "menus/MenuComponents.h"
#include "nav/NavigationSystem.h"
#include "physics/PhysicsWorld.h"
#include "player/PlayerComponents.h"
#include "render/MaterialFile.h"
#include "render/MaterialNames.h"
#include "render/RenderSystem.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/ContentFolder.h"
#include "shop/ShopComponents.h"
#include "state/GameConstants.h"
#include "ui/UiSystem.h"

namespace vigil::test {

void RealScenes::SetUp() {
  game::GameConstants::reset();
  ComponentRegistry& r = ComponentRegistry::global();
  RenderSystem::registerComponents(r);
  AudioSystem::registerComponents(r);
  Animation::registerComponents(r);
  NavigationSystem::registerComponents(r);
  UiSystem::registerComponents(r);
  PhysicsWorld::registerComponents(r);
  game::AdComponents::registerComponents(r);
  game::MenuComponents::registerComponents(r);
  game::ShopComponents::registerComponents(r);
  game::LevelComponents::registerComponents(r);
  game::PlayerComponents::registerComponents(r);
  game::ActorComponents::registerComponents(r);
  game::CameraComponents::registerComponents(r);
  const std::shared_ptr<ContentFolder> folder =
      ContentFolder::open(ContentFolder::locate(), t.engine());
  MaterialFile::install(folder->assets(), ContentFolder::locate() / "materials");
  SoundBank::install(folder->assets());
  AnimationContent::install(folder->assets(), ContentFolder::locate() / "anim");
  MaterialNames::setSource([folder](const std::string& name, std::string& error) {
    return folder->assets().find<Material>(name, error);
  });
  folder->registerScenes();
  stage.startAdService();
}

GameObject& RealScenes::object(const std::string& path) {
  GameObject* found = t.engine().find(path);
  if (!found) throw std::runtime_error("no object " + path);
  return *found;
}

double RealScenes::stepUntil(const std::function<bool()>& done, double limit) {
  const double from = now();
  while (!done()) {
    if (now() - from > limit) return -1;
    t.step();
  }
  return now() - from;
}

std::string RealScenes::heroLook(const std::string& model) {
  std::string out;
  for (const char* bone : {"hips/spine", "hips/spine/chest/leftUpperArm", "hips"}) {
    out +=
        (out.empty() ? "" : " ") + object(model + "/" + bone).getComponent<BoneShape>()->material();
  }
  return out;
}

}  // namespace vigil::test
