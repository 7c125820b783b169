/*
 * Loads a scene from a JSON file and checks that its components find rigs, looks and controllers
 * by name. Each test passes the text of its objects to load, which writes the file, registers
 * everything and starts the scene; the test then inspects the animator or the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AnimKit.h"
#include "TempDir.h"
#include "TestApp.h"
#include "anim/Animation.h"
#include "anim/AnimationContent.h"
#include "anim/Animator.h"
#include "anim/BoneShape.h"
#include "core/Engine.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/ContentFolder.h"

namespace vigil::test {
namespace {

// A scene file in a folder of its own that names the game's animation content, registered as
// the program registers it.
class AnimatedSceneFiles : public ::testing::Test {
 protected:
  // The order matters: the component classes are registered before the folder is used, the
  // animation content is installed into the assets of the opened folder, and the scenes are
  // registered before "Fight" is loaded by name.
  void load(const std::string& objects) {
    std::filesystem::create_directories(dir.path() / "scenes");
    std::ofstream(dir.path() / "scenes" / "Fight.json") << R"({"objects": [)" << objects << "]}";
    Animation::registerComponents(registry);
    folder = ContentFolder::open(dir.path(), t.engine(), registry);
    AnimationContent::install(folder->assets(), contentDir() / "anim");
    folder->registerScenes();
    t.loadScene("Fight");
  }

  TempDir dir;
  TestApp t;
  ComponentRegistry registry;
  std::shared_ptr<ContentFolder> folder;
};

TEST_F(AnimatedSceneFiles, NameRigsLooksAndControllers) {
  load(R"({"name": "Hero", "components": [
            {"class": "RigBody", "rig": "humanoid", "look": "hero"},
            {"class": "Animator", "controller": "hero", "speed": 1.5}]})");
  auto* animator = t.engine().find("Hero")->getComponent<Animator>();
  ASSERT_TRUE(animator);
  ASSERT_TRUE(animator->controller());
  EXPECT_EQ(animator->controller()->name(), "hero");
  EXPECT_EQ(animator->speed(), 1.5f);
  EXPECT_EQ(animator->currentState(), "idle");
  const Transform* foot = animator->boneTransform(HumanBone::LeftFoot);
  ASSERT_TRUE(foot);
  // The boots material shows that the look reached the bones, not just that the rig was built.
  EXPECT_EQ(foot->gameObject().getComponent<BoneShape>()->material(), "hero_boots");

  animator->setBool("movement", true);
  t.stepSeconds(0.5);
  EXPECT_EQ(animator->currentState(), "walk");
}

// The log must lead from the scene file, object and field to the controller file that is absent,
// and the scene must not become the active one.
TEST_F(AnimatedSceneFiles, AMissingControllerIsReportedWithTheSceneEntry) {
  load(R"({"name": "Hero", "components": [{"class": "Animator", "controller": "villain"}]})");
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "Fight.json: Hero: Animator.controller: "));
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "controllers/villain.json: no such file"));
  EXPECT_NE(t.engine().activeSceneName(), "Fight");
}

}  // namespace
}  // namespace vigil::test
