#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestApp.h"
#include "core/Engine.h"
#include "fader/ScreenFader.h"
#include "level/DialogScript.h"
#include "level/GamePlayManager.h"
#include "level/LevelManager.h"
#include "sdkkit/SdkSettings.h"
#include "state/GameConstants.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace vigil::test {

// A gameplay scene built in code with everything the level components reach: the level
// manager's tables (level roots and start points at distinct places), the three avatars with
// their controls and cameras, the panels, texts, the fader and the briefing box, all switched
// as a scene file would have them. Stepped at 0.1 s a frame, so every delay of the level is a
// whole number of frames.
class LevelFixture : public ::testing::Test {
 protected:
  static constexpr double dt = 0.1;

  // The SDKs, with quick ads that close themselves after 3 s; analytics is started.
  virtual sdk::SdkSettings adSettings();
  void SetUp() override;
  // The ad service of the start-up scene, kept across scene loads, with its first ads loaded.
  void startAdService();
  // The analytics design events sent so far, by identifier.
  std::vector<std::string> designEvents();
  // The analytics ad events sent so far, as "SDK NAME@PLACEMENT".
  std::vector<std::string> adEvents();
  // Whether the medium rectangle ad is up.
  bool mrecShown();

  // Adds to the scene, or changes it, before it wakes.
  using Extra = std::function<void(Scene&, game::GamePlayManager&, game::LevelManager&)>;

  // Loads "GamePlay" for the mode and level.
  void load(int mode, int level, const Extra& extra = {});
  // The game's own content installed as the program has it, with the ad service started and a
  // stand-in main menu for the scene to leave to.
  void openGameContent();
  // Loads the game's own "GamePlay" (installed with installGameContent) for the mode and level;
  // level 10 switches no level on.
  void loadContentLevel(int mode, int level);
  // Loads it again as the game would, with whatever the shared state now says.
  void reload();

  double now() { return t.engine().clock().time; }
  // Steps until `done` holds (at most `limit` seconds of game time); the game time that took,
  // or -1.
  double stepUntil(const std::function<bool()>& done, double limit = 10);

  GameObject& object(const std::string& path);
  bool active(const std::string& path) { return object(path).activeSelf(); }
  game::GamePlayManager& gpm();
  game::LevelManager& lm();
  Preferences& prefs() { return t.prefs(); }
  float coins() { return prefs().getFloat(game::GameConstants::currency, 0); }
  std::string text(const std::string& path);
  bool screenDark();

  TestApp t{TestApp::headlessOptions(dt)};
  Extra extra_;

 private:
  void build(Scene& s);
};

}  // namespace vigil::test
