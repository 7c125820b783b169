/*
 * Gives the scene tests a temporary content folder, a headless application and two reflected
 * component classes to load into. A test writes JSON files first, then calls load(), which opens
 * the folder on first use, registers its scenes and steps one frame. After that, find() and
 * component() fetch the results by path and throw when something is missing.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestApp.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/ContentFolder.h"
#include "scene_io/Prefab.h"
#include "scene_io/SceneFormat.h"

namespace vigil::test {

enum class Mood { Calm, Angry };

// Every kind of plain field, each with a default a file can leave alone.
class Stats : public Component {
 public:
  int hp = 100;
  float speed = 2.5f;
  bool boss = false;
  std::string title = "grunt";
  Vec2 size{1, 2};
  Vec3 offset{0, 1, 0};
  Color tint{1, 0, 0, 1};
  Quat facing{1, 0, 0, 0};
  Mood mood = Mood::Calm;
  std::vector<int> scores{7};

  // These names are the keys that the JSON in the tests uses. The enum also lists its values by
  // name, so a file says "Angry" and not a number.
  static void reflect(ClassBuilder& c) {
    c.field("hp", &Stats::hp)
        .field("speed", &Stats::speed)
        .field("boss", &Stats::boss)
        .field("title", &Stats::title)
        .field("size", &Stats::size)
        .field("offset", &Stats::offset)
        .field("tint", &Stats::tint)
        .field("facing", &Stats::facing)
        .field("mood", &Stats::mood, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}})
        .field("scores", &Stats::scores);
  }
};

// A material as a rendering module would register it.
class TestMaterial : public Asset {
 public:
  static constexpr const char* kind = "material";
};

// Every kind of reference.
class Follower : public Component {
 public:
  Ref<GameObject> target;
  Ref<Stats> stats;
  Ref<Component> any;
  std::vector<Ref<GameObject>> waypoints;
  AssetRef<Prefab> spawn;
  AssetRef<TestMaterial> look;

  // Uses the same field() calls as plain values; the member's type, such as Ref<Stats> or
  // AssetRef<Prefab>, tells the kinds of reference apart.
  static void reflect(ClassBuilder& c) {
    c.field("target", &Follower::target)
        .field("stats", &Follower::stats)
        .field("any", &Follower::any)
        .field("waypoints", &Follower::waypoints)
        .field("spawn", &Follower::spawn)
        .field("look", &Follower::look);
  }
};

// A content folder in a temporary directory, with the classes above registered, on a headless
// test application.
class SceneIoTest : public ::testing::Test {
 protected:
  // Registers the names that "class" must spell in a file. It runs in the constructor, so the
  // registry is filled before a derived SetUp or a test body opens the folder.
  SceneIoTest() {
    registry.add<Stats>("Stats");
    registry.add<Follower>("Follower");
  }

  void write(const std::string& relative, const std::string& text) const {
    const auto path = dir.path() / relative;
    // An ofstream doesn't create missing directories, so the parent has to exist first.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anything loads it.
    std::ofstream(path) << text;
  }
  std::string file(const std::string& relative) const { return (dir.path() / relative).string(); }

  ContentFolder& folder() {
    // Opens on the first call, which lets a test write its files beforehand; later calls return
    // the same folder.
    if (!folder_) folder_ = ContentFolder::open(dir.path(), t.engine(), registry);
    return *folder_;
  }
  // Registers the folder's scenes and loads one, stepping a frame so it is active.
  bool load(const std::string& name) {
    folder().registerScenes();
    const bool known = t.engine().loadScene(name);
    t.step();
    // An accepted name isn't enough: the scene must also be the active one after the frame, so a
    // file that fails to build gives false.
    return known && t.engine().activeSceneName() == name;
  }
  GameObject& find(const std::string& path) {
    GameObject* o = t.engine().find(path);
    // Throwing ends the test with a message, so callers can use the reference without a null
    // check.
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = find(path).getComponent<T>();
    if (!c) throw std::runtime_error("no component on " + path);
    return *c;
  }

  TempDir dir;
  TestApp t;
  ComponentRegistry registry;

 private:
  // Declared last, so this handle is released before the registry, application and directory the
  // folder was opened with.
  std::shared_ptr<ContentFolder> folder_;
};

}  // namespace vigil::test
