/*
 * Tests the level selection screen: which levels it shows open, which it lets the player pick, and
 * how it moves on to other scenes. The fixture builds the screen in code and registers empty
 * scenes as targets, so a switch can be checked by the active scene's name. The mode and the
 * unlock counters must be set before the screen is opened, since the locks are already checked
 * right after loading. A scene change takes effect a frame after it is asked for, which is why the
 * tests step before reading the name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../shop/MenuStage.h"
#include "TestApp.h"
#include "core/Engine.h"
#include "core/FrameClock.h"
#include "core/SceneLoader.h"
#include "menus/LevelSelection.h"
#include "state/GameConstants.h"
#include "ui/Slider.h"

namespace vigil::test {
namespace {

using game::GameConstants;
using game::LevelSelection;

// A scene built over `steps` frames; one that fails says so once it is built.
class SlowLoader : public SceneLoader {
 public:
  // With 4 steps the progress runs 0.25, 0.5, 0.75, 1. A failing loader reports the failure only
  // after its last step, not on the way.
  SlowLoader(int steps, bool fails) : steps_(steps), fails_(fails) {}
  float advance(Scene&) override {
    return static_cast<float>(++done_) / static_cast<float>(steps_);
  }
  bool failed() const override { return fails_ && done_ >= steps_; }

 private:
  int steps_;
  bool fails_;
  int done_ = 0;
};

// The level selection screen with nine level buttons, each with its lock on and its highlight
// off as the scene file has them, the loading overlay and its bar.
class Levels : public ::testing::Test {
 protected:
  void SetUp() override {
    // These values are static and would otherwise carry over from an earlier test.
    GameConstants::reset();
    stage.emptyScenes({"CharacterSelection", "VehicleSelection", "ModeSelection", "MainMenu"});
  }

  // Loads a fresh screen for the mode. The reference it returns belongs to that scene and must not
  // be used once another has loaded.
  LevelSelection& open(int mode) {
    GameConstants::activeMode = mode;
    t.loadScene("LevelSelection", [](Scene& s) {
      auto& screen = s.createObject("Screen").addComponent<LevelSelection>();
      GameObject& levels = s.createObject("Levels");
      for (int level = 1; level <= 9; ++level) {
        GameObject& button = s.createObject(std::to_string(level), &levels);
        // Locks and highlights are added in level order, so index 0 belongs to level 1.
        screen.locks.emplace_back(&s.createObject("Lock", &button));
        GameObject& shine = s.createObject("Shine", &button);
        shine.setActive(false);
        screen.shine.emplace_back(&shine);
      }
      GameObject& loading = s.createObject("Loading");
      loading.setActive(false);
      screen.loading = &loading;
      screen.loadingBar = &s.createObject("Bar", &loading).addComponent<Slider>();
    });
    return *t.engine().findObjectOfType<LevelSelection>();
  }

  bool active(const std::string& path) { return t.engine().find(path)->activeSelf(); }
  // The levels shown open: lock off and highlight on. Any other mix is reported as "?".
  std::string openLevels() {
    std::string out;
    for (int level = 1; level <= 9; ++level) {
      const std::string button = "Levels/" + std::to_string(level);
      const bool lock = active(button + "/Lock");
      const bool shine = active(button + "/Shine");
      // Lock and highlight must be opposites; both on or both off is the mix that gives "?". A
      // level properly shut adds nothing.
      if (lock == shine) out += "?";
      if (!lock && shine) out += std::to_string(level);
    }
    return out;
  }
  std::string scene() { return t.engine().activeSceneName(); }

  TestApp t{TestApp::headlessOptions(0.1)};
  MenuStage stage{t};
};

// The two counters are given different values, 5 and 2, so reading the wrong one for a mode would
// show in the result. A counter that was never saved opens level 1 alone.
TEST_F(Levels, TheModesCounterOpensItsLevels) {
  struct Case {
    int mode;
    std::optional<int> unlocked, unlocked1;
    std::string open;
  };
  const Case cases[] = {
      {1, std::nullopt, std::nullopt, "1"},
      {2, std::nullopt, std::nullopt, "1"},
      {1, 5, 2, "12345"},
      {2, 5, 2, "12"},
      // More unlocked than there are buttons opens them all and nothing else.
      {1, 12, 1, "123456789"},
      // Another mode leaves every lock as the scene has it.
      {3, 9, 9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The preferences outlive the scene, so a counter from the case before would still count.
    t.prefs().deleteAll();
    if (c.unlocked) t.prefs().setInt(GameConstants::unlockedLevels, *c.unlocked);
    if (c.unlocked1) t.prefs().setInt(GameConstants::unlockedLevels1, *c.unlocked1);
    // Stopped first, so the 1 checked below must have been set by the screen.
    Time::setTimeScale(0);
    open(c.mode);
    EXPECT_EQ(openLevels(), c.open);
    EXPECT_EQ(GameConstants::activeScene, 2);
    EXPECT_EQ(Time::timeScale(), 1);
  }
}

TEST_F(Levels, OnlyALevelTheCounterHasReachedCanBePicked) {
  struct Case {
    int mode;
    std::optional<int> counter;
    int level;
    bool picked;
  };
  const Case cases[] = {
      {1, std::nullopt, 1, true},
      {1, std::nullopt, 2, false},
      {1, 4, 4, true},
      {1, 4, 5, false},
      {2, 3, 3, true},
      {2, 3, 4, false},
      {3, 9, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.level));
    t.prefs().deleteAll();
    if (c.counter) {
      // Mode 3 gets a counter of 9 as well, which shows that its refusal does not come from a low
      // counter.
      t.prefs().setInt(c.mode == 2 ? GameConstants::unlockedLevels1 : GameConstants::unlockedLevels,
                       *c.counter);
    }
    // No case picks level 7, so finding it afterwards means the pick was refused.
    GameConstants::activeLevel = 7;
    LevelSelection& screen = open(c.mode);
    screen.selectLevel(c.level);
    EXPECT_EQ(GameConstants::activeLevel, c.picked ? c.level : 7);
    EXPECT_EQ(active("Loading"), c.picked);
    // Just past the 3 s after which a pick loads the next scene; a refused pick must still be on
    // this screen by then.
    t.stepSeconds(3.2);
    EXPECT_EQ(scene(), c.picked ? "CharacterSelection" : "LevelSelection");
  }
}

// Follows one pick frame by frame with 0.1 s frames: 0.2 + 2.7 = 2.9 s leaves the rectangle up,
// the next step reaches 3 s and hides it, and one more changes the scene.
TEST_F(Levels, APickShowsTheMediumRectangleUntilTheCharacterScreenLoadsAtThreeSeconds) {
  stage.startAdService();
  LevelSelection& screen = open(1);
  EXPECT_FALSE(MenuStage::mrecShown());
  screen.selectLevel(1);
  t.stepSeconds(0.2);
  EXPECT_TRUE(MenuStage::mrecShown());
  t.stepSeconds(2.7);
  EXPECT_EQ(scene(), "LevelSelection");
  EXPECT_TRUE(MenuStage::mrecShown());
  t.step();
  // The load was asked for at 3 s and takes effect in the next frame.
  EXPECT_FALSE(MenuStage::mrecShown());
  t.step();
  EXPECT_EQ(scene(), "CharacterSelection");
}

TEST_F(Levels, LoadScreenFollowsTheGameplaySceneAsItLoads) {
  t.engine().registerScene("GamePlay", [] { return std::make_unique<SlowLoader>(4, false); });
  LevelSelection& screen = open(1);
  // Held as a Ref because the slider goes away with its scene during the loop, which tests it
  // before each read.
  const Ref<Slider> bar = t.engine().find("Loading/Bar")->getComponent<Slider>();
  // The bar's own object is off too, so showing the overlay alone would not be enough.
  bar->gameObject().setActive(false);
  screen.LoadScreen();
  EXPECT_TRUE(active("Loading"));
  EXPECT_TRUE(active("Loading/Bar"));
  EXPECT_TRUE(t.log().contains("slider: 0"));
  float seen = 0;
  // The limit of 10 frames ends the loop if the scene never arrives; the check after it then
  // fails.
  for (int frame = 0; frame < 10 && scene() != "GamePlay"; ++frame) {
    t.step();
    if (bar) seen = std::max(seen, bar->value());
  }
  EXPECT_EQ(scene(), "GamePlay");
  // A quarter of the scene a frame; the last quarter replaces the screen in its own frame.
  EXPECT_FLOAT_EQ(seen, 0.675f);
  for (const char* line : {"slider: 0.225", "slider: 0.45"}) {
    EXPECT_TRUE(t.log().contains(line)) << line;
  }
}

TEST_F(Levels, AGameplaySceneThatCannotBeBuiltGivesTheScreenBack) {
  // The unregistered case has to come first, because the scene stays registered once the second
  // round has added it.
  for (const bool registered : {false, true}) {
    SCOPED_TRACE(registered ? "fails to build" : "not registered");
    if (registered) {
      t.engine().registerScene("GamePlay", [] { return std::make_unique<SlowLoader>(2, true); });
    }
    LevelSelection& screen = open(1);
    screen.LoadScreen();
    // The failing loader needs two steps, so four leave time for the screen to notice and take the
    // overlay down.
    t.step(4);
    EXPECT_EQ(scene(), "LevelSelection");
    EXPECT_FALSE(active("Loading"));
    EXPECT_FALSE(active("Loading/Bar"));
    // The log holds the lines of both rounds, so the count is compared with itself: no new line in
    // five frames means the progress is no longer being followed.
    const int lines = t.log().count("slider: ");
    t.step(5);
    EXPECT_EQ(t.log().count("slider: "), lines);
  }
}

TEST_F(Levels, TheOtherButtonsGoStraightToTheirScreens) {
  struct Case {
    void (LevelSelection::*press)();
    const char* scene;
    bool loading;
  };
  for (const Case& c : {Case{&LevelSelection::toVehicleSelection, "VehicleSelection", true},
                        Case{&LevelSelection::toModeSelection, "ModeSelection", false},
                        Case{&LevelSelection::toMainMenu, "MainMenu", false}}) {
    SCOPED_TRACE(c.scene);
    LevelSelection& screen = open(1);
    (screen.*c.press)();
    // Read before the step, because the overlay disappears together with this scene.
    EXPECT_EQ(active("Loading"), c.loading);
    t.step();
    EXPECT_EQ(scene(), c.scene);
  }
}

}  // namespace
}  // namespace vigil::test
