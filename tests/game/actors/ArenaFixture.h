#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../player/FighterFixture.h"
#include "actors/ActorComponents.h"
#include "anim/Animation.h"
#include "anim/AnimationContent.h"
#include "audio/AudioSystem.h"
#include "audio/SoundBank.h"
#include "level/LevelComponents.h"
#include "math/Rotation.h"
#include "nav/NavigationSystem.h"
#include "physics/BoxCollider.h"
#include "physics/CapsuleCollider.h"
#include "physics/CharacterController.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "player/PlayerComponents.h"
#include "render/MaterialFile.h"
#include "render/RenderSystem.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/ContentFolder.h"
#include "scene_io/Prefab.h"
#include "state/GameConstants.h"
#include "ui/UiSystem.h"

namespace vigil::test {

// The game's own content folder, its prefabs and scenes loadable with every class they name.
class ArenaTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    game::GameConstants::reset();
    RenderSystem::registerComponents(classes);
    AudioSystem::registerComponents(classes);
    Animation::registerComponents(classes);
    UiSystem::registerComponents(classes);
    NavigationSystem::registerComponents(classes);
    classes.add<Rigidbody>("Rigidbody");
    classes.add<BoxCollider>("BoxCollider");
    classes.add<CapsuleCollider>("CapsuleCollider");
    classes.add<SphereCollider>("SphereCollider");
    classes.add<CharacterController>("CharacterController");
    game::PlayerComponents::registerComponents(classes);
    game::ActorComponents::registerComponents(classes);
    game::LevelComponents::registerComponents(classes);
    const auto dir = ContentFolder::locate();
    content = ContentFolder::open(dir, t.engine(), classes);
    MaterialFile::install(content->assets(), dir / "materials");
    SoundBank::install(content->assets());
    AnimationContent::install(content->assets(), dir / "anim");
    content->registerScenes();
  }
  // Scenes are cleared with their hooks before the engine goes, which drops them without: the
  // renderer's process-wide lists of live cameras and renderers must not keep this test's.
  void TearDown() override {
    t.loadScene("Empty", [](Scene&) {});
    FighterTest::TearDown();
  }
  // A copy of a prefab of the game's content at `at`, awake in the running scene.
  GameObject& spawn(const std::string& prefab, Vec3 at, Quat rotation = Rotation::identity()) {
    std::string error;
    const auto p = content->assets().find<Prefab>(prefab, error);
    EXPECT_TRUE(p && p->root()) << error;
    return t.engine().instantiate(*p->root(), at, rotation);
  }

  ComponentRegistry classes;
  std::shared_ptr<ContentFolder> content;
};

}  // namespace vigil::test
