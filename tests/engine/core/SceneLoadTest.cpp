/*
 * Checks how the engine replaces one scene with another, at once or over several frames. The
 * fixture registers a "Menu" scene built by a function and a "Slow" one built by a loader that
 * adds an object per call, then starts every test in "Menu". The tests request a load, step the
 * app and read the Recorder journal, the active scene name or the load's progress. A requested
 * load takes effect when the app steps, not when it is asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "TestApp.h"
#include "core/Engine.h"
#include "core/Ref.h"

namespace vigil::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// Builds a scene of `parts` objects, one per frame.
class SlowLoader : public SceneLoader {
 public:
  explicit SlowLoader(int parts) : parts_(parts) {}
  float advance(Scene& scene) override {
    scene.createObject("part" + std::to_string(built_++)).addComponent<Recorder>().label = "p";
    // built_ already counts the new part, so with four parts the calls return 0.25, 0.5, 0.75 and
    // 1, where 1 means the scene is complete.
    return static_cast<float>(built_) / static_cast<float>(parts_);
  }

 private:
  int parts_;
  int built_ = 0;
};

class SceneLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal is static and may hold entries from an earlier test; the second take below drops
    // what loading "Menu" writes.
    takeJournal();
    t.engine().registerScene("Menu", [](Scene& s) {
      s.createObject("menu").addComponent<Recorder>().label = "menu";
      GameObject& music = s.createObject("music");
      music.addComponent<Recorder>().label = "music";
      music.setTag("Music");
    });
    t.engine().registerScene("Slow", [] { return std::make_unique<SlowLoader>(4); });
    t.loadScene("Menu");
    takeJournal();
  }
  TestApp t;
};

TEST_F(SceneLoads, OldObjectsDieAndSurvivorsKeepRunning) {
  GameObject& music = *t.engine().findWithTag("Music");
  t.engine().dontDestroyOnLoad(music);
  Ref<GameObject> menu = t.engine().find("menu");
  Ref<GameObject> kept = &music;

  EXPECT_TRUE(t.engine().loadScene("Slow"));
  EXPECT_EQ(t.engine().activeSceneName(), "Menu") << "a load waits for the next frame";
  t.step();
  EXPECT_EQ(t.engine().activeSceneName(), "Slow");
  EXPECT_FALSE(menu);
  ASSERT_TRUE(kept);
  EXPECT_EQ(&kept->scene(), &t.engine().persistentScene());
  EXPECT_EQ(t.engine().findWithTag("Music"), kept.get());
  const auto journal = takeJournal();
  // The old scene is torn down before the new one wakes. The music object adds no entry here,
  // since moving it neither disables nor destroys it.
  EXPECT_THAT(std::vector<std::string>(journal.begin(), journal.begin() + 3),
              ElementsAre("menu.onDisable", "menu.onDestroy", "p.awake"));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "music.update"), journal.end());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.awake"), 4) << "synchronous: all at once";
}

// Moves its own object to the persistent scene while the scene wakes.
class KeepsItself : public Component {
 public:
  void awake() override { engine().dontDestroyOnLoad(gameObject()); }
};

TEST_F(SceneLoads, ARootThatLeavesWhileWakingDoesNotKeepTheNextFromWaking) {
  t.engine().registerScene("Level", [](Scene& s) {
    // KeepsItself leaves the scene's roots during its own awake, with "manager" next in line; a
    // walk by index over the shrinking list would skip it.
    s.createObject("music").addComponent<KeepsItself>();
    s.createObject("manager").addComponent<Recorder>().label = "manager";
  });
  t.loadScene("Level");
  const auto journal = takeJournal();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "manager.awake"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "manager.update"), journal.end());
  EXPECT_EQ(&t.engine().find("music")->scene(), &t.engine().persistentScene());
}

TEST_F(SceneLoads, AsyncLoadShowsProgressAndWaitsForActivation) {
  auto load = t.engine().loadSceneAsync("Slow");
  ASSERT_TRUE(load);
  load->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 6; ++i) {
    t.step();
    progress.push_back(load->progress);
  }
  // Loading fills the first nine tenths: the loader's 0.25 shows as 0.25 * 0.9 = 0.225 and its 1
  // as 0.9. Frames five and six stay there because activation is held back.
  EXPECT_THAT(progress, ElementsAre(FloatEq(0.225f), FloatEq(0.45f), FloatEq(0.675f), FloatEq(0.9f),
                                    FloatEq(0.9f), FloatEq(0.9f)));
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(t.engine().activeSceneName(), "Menu") << "the old scene plays on while loading";

  load->allowSceneActivation = true;
  t.step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(load->progress, 1.0f);
  EXPECT_EQ(t.engine().activeSceneName(), "Slow");
}

TEST_F(SceneLoads, UnknownSceneIsRefusedWithAnError) {
  EXPECT_FALSE(t.engine().loadScene("Nowhere"));
  EXPECT_EQ(t.engine().loadSceneAsync("Nowhere"), nullptr);
  t.step();
  EXPECT_EQ(t.engine().activeSceneName(), "Menu");
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(SceneLoads, ReloadingASceneStartsItAfresh) {
  Recorder* first = t.engine().find("menu")->getComponent<Recorder>();
  first->label = "changed";
  t.loadScene("Menu");
  // Looked up anew because first belonged to the replaced scene; the builder has run again and set
  // the label.
  EXPECT_EQ(t.engine().find("menu")->getComponent<Recorder>()->label, "menu");
}

}  // namespace
}  // namespace vigil::test
