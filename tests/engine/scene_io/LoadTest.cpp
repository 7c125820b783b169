/*
 * Drives asynchronous scene loads one frame at a time and watches the handle, the active scene and
 * the log. SetUp writes the files, registers a loader factory for a large good scene and a small
 * bad one, and puts a scene called "Before" on screen. Both tests rely on that scene staying
 * active until a load has succeeded.
 */
#include <gtest/gtest.h>

#include "SceneIoFixture.h"
#include "scene_io/SceneFileLoader.h"

namespace vigil::test {
namespace {

// 10 roots of 8 children each, and 10 prefab copies of 2 objects: 110 objects.
std::string bigScene() {
  std::string objects;
  for (int r = 0; r < 10; ++r) {
    std::string children;
    for (int c = 0; c < 8; ++c) {
      // Each child's hp equals its index, so a test can tell from r3/c7 having hp 7 that the
      // values landed on the right objects.
      children += std::string(c ? "," : "") + R"({"name": "c)" + std::to_string(c) +
                  R"(", "components": [{"class": "Stats", "hp": )" + std::to_string(c) + "}]}";
    }
    // The comma after every root is valid JSON only because the prefab entries follow; the last of
    // those leaves its comma out.
    objects += R"({"name": "r)" + std::to_string(r) + R"(", "children": [)" + children + "]},";
  }
  for (int p = 0; p < 10; ++p) {
    objects += R"({"prefab": "Pair", "name": "p)" + std::to_string(p) + "\"}" + (p < 9 ? "," : "");
  }
  return R"({"objects": [)" + objects + "]}";
}

class AsyncLoads : public SceneIoTest {
 protected:
  void SetUp() override {
    write("prefabs/Pair.json", R"({"object": {"name": "Pair", "children": [{"name": "b"}]}})");
    write("scenes/Big.json", bigScene());
    write("scenes/Bad.json", R"({"objects": [{"name": "x", "components": [{"class": "No"}]}]})");
    for (const char* name : {"Big", "Bad"}) {
      // The factory makes a new loader on each call and captures the fixture, which must outlive
      // the engine's use of it. The 10 is the number of objects built per chunk.
      t.engine().registerScene(name, [this, name] {
        return std::make_unique<SceneFileLoader>(
            BuildContext{t.engine(), registry, folder().assets()},
            file(std::string("scenes/") + name + ".json"), 10);
      });
    }
    t.loadScene("Before", [](Scene& s) { s.createObject("before"); });
  }
};

TEST_F(AsyncLoads, ProgressRisesFrameByFrameAsChunksOfObjectsAreBuilt) {
  const auto handle = t.engine().loadSceneAsync("Big");
  ASSERT_TRUE(handle);
  std::vector<float> seen;
  // The limit of 100 frames ends the test if a load never finishes.
  while (!handle->isDone && seen.size() < 100) {
    t.step();
    seen.push_back(handle->progress);
    if (!handle->isDone) {
      EXPECT_EQ(t.engine().activeSceneName(), "Before");
    }
  }
  ASSERT_TRUE(handle->isDone);
  EXPECT_EQ(t.engine().activeSceneName(), "Big");
  EXPECT_EQ(t.engine().activeScene().objectCount(), 110u);
  EXPECT_EQ(component<Stats>("r3/c7").hp, 7);
  EXPECT_NE(t.engine().find("p4/b"), nullptr);

  // Parsing, then eleven chunks of ten objects, the last of which also activates the scene.
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_GT(seen.front(), 0.0f);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]) << "frame " << i;
  // With 12 entries this is seen[10], the tenth chunk and the last frame before activation.
  EXPECT_LT(seen[seen.size() - 2], 0.9f);
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

TEST_F(AsyncLoads, AFailedLoadSaysSoAndKeepsTheSceneOnScreen) {
  const auto handle = t.engine().loadSceneAsync("Bad");
  t.step(5);
  EXPECT_TRUE(handle->failed);
  // A failed load never becomes done, so a loop that waits on isDone alone would not end.
  EXPECT_FALSE(handle->isDone);
  EXPECT_EQ(t.engine().activeSceneName(), "Before");
  EXPECT_NE(t.engine().find("before"), nullptr);
  EXPECT_EQ(t.engine().find("x"), nullptr);
  // One entry after five frames: the error isn't repeated on later frames.
  EXPECT_EQ(t.log().count("unknown component class 'No'"), 1);
}

}  // namespace
}  // namespace vigil::test
