/*
 * Checks the loaders that apply the player's saved choices to the gameplay scene: car bodies,
 * character materials on meshes and figures, and bike paint. Each case sets the static fields of
 * `GameConstants`, calls `load` with a function that builds a small scene, and then reads active
 * flags or material names. Materials are told apart by name alone, so the helpers create them from
 * plain strings and join the results into one string to compare. Invalid choices must leave the
 * scene's materials as they were and log a warning.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestApp.h"
#include "anim/BoneShape.h"
#include "anim/Rig.h"
#include "anim/RigBody.h"
#include "core/Engine.h"
#include "render/MaterialNames.h"
#include "render/MeshRenderer.h"
#include "render/RigRenderer.h"
#include "shop/LoadBike.h"
#include "shop/LoadCar.h"
#include "shop/LoadPlayer.h"
#include "state/GameConstants.h"

namespace vigil::test {
namespace {

using game::GameConstants;

// Every call makes a new material, so two with the same name are separate objects; comparisons
// here go by name.
AssetRef<Material> material(const std::string& name) {
  auto m = std::make_shared<Material>();
  m->setName(name);
  return AssetRef<Material>(std::move(m));
}

std::vector<AssetRef<Material>> materials(std::initializer_list<const char*> names) {
  std::vector<AssetRef<Material>> out;
  for (const char* name : names) out.push_back(material(name));
  return out;
}

// A null entry prints as "-" and so keeps its place: the position of each word in the result is
// the slot number.
std::string names(const std::vector<AssetRef<Material>>& list) {
  std::string out;
  for (const auto& m : list) out += (out.empty() ? "" : " ") + (m ? m->name() : "-");
  return out;
}

// A small figure: hips (slot "bottom"), spine ("top") with a head ("skin") and an arm
// ("sleeves") on it, so its material list is bottom, top, skin, sleeves.
AssetRef<Rig> figureRig() {
  // Each bone names its parent by index, with -1 for the root, and parents come before their
  // children.
  std::vector<Rig::Bone> bones(4);
  bones[0] = {"hips", -1,      {0, 1, 0}, {1, 0, 0, 0}, ShapeKind::Box, {0.3f, 0.2f, 0.2f},
              {},     "bottom"};
  bones[1] = {"spine", 0,    {0, 0.2f, 0}, {1, 0, 0, 0}, ShapeKind::Box, {0.3f, 0.4f, 0.2f},
              {},      "top"};
  bones[2] = {"head", 1,     {0, 0.4f, 0}, {1, 0, 0, 0}, ShapeKind::Sphere, {0.2f, 0.2f, 0.2f},
              {},     "skin"};
  bones[3] = {
      "arm", 1,        {0.2f, 0.3f, 0}, {1, 0, 0, 0}, ShapeKind::Capsule, {0.1f, 0.5f, 0.1f},
      {},    "sleeves"};
  // The top and the sleeves use the same material name in different slots. This lets a test tell a
  // change to one slot from a replacement of every "suit".
  Rig::Look hero = {{"bottom", "pants"}, {"top", "suit"}, {"skin", "face"}, {"sleeves", "suit"}};
  return AssetRef<Rig>(std::make_shared<Rig>(
      std::move(bones), std::map<std::string, Rig::Look, std::less<>>{{"hero", hero}}));
}

// The gameplay scene's parts that show the player's choices, each built by the case.
class InPlay : public ::testing::Test {
 protected:
  // The choices and the material source are static and outlive a single test, so both are set
  // afresh before each one.
  void SetUp() override {
    GameConstants::reset();
    // Figures name their materials; here every name is a material of its own.
    MaterialNames::setSource([](const std::string& name, std::string&) {
      auto m = std::make_shared<Material>();
      m->setName(name);
      return std::shared_ptr<const Material>(std::move(m));
    });
  }

  // Every call loads the scene again with new contents, which is what lets one test run several
  // cases in a loop.
  void load(const std::function<void(Scene&)>& build) { t.loadScene("GamePlay", build); }

  // The path must exist: the result of `find` is dereferenced without a check.
  GameObject& object(const std::string& path) { return *t.engine().find(path); }
  std::string meshMaterials(const std::string& path) {
    return names(object(path).getComponent<MeshRenderer>()->materials);
  }
  // The material of every bone of the figure at `path`, in the rig's order.
  std::string boneMaterials(const std::string& path) {
    std::string out;
    for (const char* bone : {"hips", "hips/spine", "hips/spine/head", "hips/spine/arm"}) {
      out += (out.empty() ? "" : " ") +
             object(path + "/" + bone).getComponent<BoneShape>()->material();
    }
    return out;
  }
  // The comparison yields 0 or 1, so the sum is the number of warnings since the log was last
  // cleared.
  int warnings() {
    int n = 0;
    for (const LogEntry& e : t.log().entries()) n += e.level == LogLevel::Warning;
    return n;
  }

  static GameObject& meshObject(Scene& s, const std::string& name,
                                std::initializer_list<const char*> list) {
    GameObject& o = s.createObject(name);
    o.addComponent<MeshRenderer>().materials = materials(list);
    return o;
  }
  // The rig comes before the look, since "hero" is a look defined in that rig. The four bones give
  // the figure material slots 0 to 3.
  static GameObject& figure(Scene& s, const std::string& name, GameObject* parent = nullptr) {
    GameObject& o = s.createObject(name, parent);
    auto& body = o.addComponent<RigBody>();
    body.setRig(figureRig());
    body.setLook("hero");
    o.addComponent<RigRenderer>();
    return o;
  }

  TestApp t{TestApp::headlessOptions(0.1)};
};

TEST_F(InPlay, LoadCarSwitchesOnTheChosenBodyOnly) {
  struct Case {
    int car;
    std::string on;
  };
  // Body 1 is on from the start, so car 2 reads "12" and not "2". Numbers 0 and 4 have no body and
  // leave only the first one on.
  for (const Case& c : {Case{0, "1"}, Case{1, "1"}, Case{2, "12"}, Case{3, "13"}, Case{4, "1"}}) {
    SCOPED_TRACE(c.car);
    GameConstants::activeCar = c.car;
    load([](Scene& s) {
      auto& loader = s.createObject("PlayerCar").addComponent<game::LoadCar>();
      for (const char* name : {"1", "2", "3"}) {
        GameObject& body = s.createObject(name, &loader.gameObject());
        // The first body is on as the scene left it: nothing is switched off.
        body.setActive(std::string(name) == "1");
        // The list order is what ties a car number to a body: car 2 is the second entry.
        loader.objectToLoad.emplace_back(&body);
      }
    });
    // Collects the names of the bodies that are on, in order, so one string describes all three.
    std::string on;
    for (const char* name : {"1", "2", "3"}) {
      if (object(std::string("PlayerCar/") + name).activeSelf()) on += name;
    }
    EXPECT_EQ(on, c.on);
  }
}

// The result is built from the last object's list: B has b0, b1, b2, slot 1 is replaced by the
// third material, and A receives the same three although it started with two.
TEST_F(InPlay, LoadPlayerGivesEveryObjectTheLastListWithTheCharactersSlot) {
  GameConstants::activeCharacter = 3;
  load([](Scene& s) {
    auto& loader = s.createObject("Loader").addComponent<game::LoadPlayer>();
    // Slots count from 0 while characters count from 1: slot 1 is the second material, and
    // character 3 picks the third entry, "three".
    loader.MaterialLayerNumber = 1;
    loader.materialToRender = materials({"one", "two", "three"});
    loader.objectsToRender = {&meshObject(s, "A", {"a0", "a1"}),
                              &meshObject(s, "B", {"b0", "b1", "b2"})};
  });
  EXPECT_EQ(meshMaterials("A"), "b0 three b2");
  EXPECT_EQ(meshMaterials("B"), "b0 three b2");
  EXPECT_EQ(names(object("Loader").getComponent<game::LoadPlayer>()->mats), "b0 three b2");
  EXPECT_EQ(warnings(), 0);
}

TEST_F(InPlay, LoadPlayerDressesAFigureWhenTheHeroComesIntoPlay) {
  GameConstants::activeCharacter = 2;
  load([](Scene& s) {
    // The hero is off until the level brings him on; his figure is built then.
    GameObject& hero = s.createObject("Hero");
    hero.setActive(false);
    GameObject& model = figure(s, "Model", &hero);
    auto& loader = hero.addComponent<game::LoadPlayer>();
    loader.isSkinMesh = true;
    loader.MaterialLayerNumber = 1;
    // Character 2 picks the second entry, "red_suit", for slot 1, the top.
    loader.materialToRender = materials({"suit", "red_suit", "green_suit"});
    loader.objectsToRender = {&model};
  });
  object("Hero").setActive(true);
  // The figure is built and dressed only after the hero is switched on, so a frame has to pass
  // before its bones are read.
  t.step();
  // The top slot changes; the sleeves are a slot of their own.
  EXPECT_EQ(boneMaterials("Hero/Model"), "pants red_suit face suit");
  EXPECT_EQ(warnings(), 0);
}

TEST_F(InPlay, LoadBikeFollowsTheCharacterOnlyWhenAskedTo) {
  for (const bool isMaterial : {false, true}) {
    GameConstants::activeCharacter = 3;
    // Car and character differ on purpose: following the car would paint the bike "blue",
    // following the character gives "green".
    GameConstants::activeCar = 1;
    load([isMaterial](Scene& s) {
      auto& loader = meshObject(s, "Bike", {"paint", "chrome"}).addComponent<game::LoadBike>();
      loader.isMaterial = isMaterial;
      // No slot is set here, and the expected result shows that the default one is the first, the
      // paint; the chrome stays.
      loader.materialToRender = materials({"blue", "red", "green"});
    });
    EXPECT_EQ(meshMaterials("Bike"), isMaterial ? "green chrome" : "paint chrome");
  }
}

TEST_F(InPlay, AChoiceOrSlotOutsideItsListKeepsTheScenesMaterials) {
  struct Case {
    const char* what;
    int character;
    int slot;
    bool skinned;
    bool renderer;
  };
  // The lists hold three materials, so characters 0 and 4 fall outside. A mesh has slots 0 and 1,
  // which makes 2 and -1 invalid, and the figure's slots end at 3, which makes 4 invalid. The last
  // case asks for a figure but supplies a plain mesh.
  const Case cases[] = {
      {"character 0", 0, 0, false, true},        {"character past the list", 4, 0, false, true},
      {"slot past the list", 1, 2, false, true}, {"negative slot", 1, -1, false, true},
      {"no renderer", 1, 0, false, false},       {"slot past the figure's", 2, 4, true, true},
      {"figure not built", 2, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Warnings are counted per case, so those of the previous round have to go first.
    t.log().clear();
    GameConstants::activeCharacter = c.character;
    load([&c](Scene& s) {
      // Without the kind of renderer asked for: a figure's object with a mesh renderer, a
      // mesh's object with none.
      GameObject& target = !c.renderer ? (c.skinned ? meshObject(s, "Target", {"m0", "m1"})
                                                    : s.createObject("Target"))
                           : c.skinned ? figure(s, "Target")
                                       : meshObject(s, "Target", {"m0", "m1"});
      auto& player = s.createObject("Player").addComponent<game::LoadPlayer>();
      player.isSkinMesh = c.skinned;
      player.MaterialLayerNumber = c.slot;
      player.materialToRender = materials({"one", "two", "three"});
      player.objectsToRender = {&target};
      // The bike loader is tested on meshes only, so figure cases expect one warning and mesh
      // cases two.
      if (c.skinned) return;
      auto& bike = target.addComponent<game::LoadBike>();
      bike.isMaterial = true;
      bike.MaterialLayerNumber = c.slot;
      bike.materialToRender = materials({"one", "two", "three"});
    });
    // The check follows what the target really carries: bones for a built figure, a mesh list for
    // a mesh, including the one standing in for a figure. The bare object has no materials to
    // read, so only its warnings are checked.
    if (c.skinned && c.renderer) {
      EXPECT_EQ(boneMaterials("Target"), "pants suit face suit");
    } else if (c.renderer || c.skinned) {
      EXPECT_EQ(meshMaterials("Target"), "m0 m1");
    }
    // One warning from each component that had to leave the materials alone.
    EXPECT_EQ(warnings(), c.skinned ? 1 : 2);
    EXPECT_TRUE(t.log().contains("the scene's materials stay"));
  }
}

}  // namespace
}  // namespace vigil::test
