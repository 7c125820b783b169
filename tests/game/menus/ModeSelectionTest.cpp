/*
 * Checks the way out of mode selection: a mode button stores the mode, covers the screen with the
 * overlay and leads to level selection 3 s later, with or without an interstitial on the way,
 * while the back button leaves at once. The ad service is started before the scene is entered, so
 * the ads are loaded by the time a button is pressed.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "app/Application.h"
#include "menus/ModeSelection.h"

namespace vigil::test {
namespace {

using game::GameConstants;

TEST_F(MenuFixture, AModeButtonChoosesTheModeAndOpensLevelSelectionAtThreeSeconds) {
  startReady();
  for (const auto& [button, mode] : {std::pair{"CarMode", 1}, std::pair{"BikeMode", 2}}) {
    SCOPED_TRACE(button);
    // A value other than 3, so the check below proves that the scene itself sets it.
    GameConstants::activeScene = 1;
    enter("ModeSelection");
    EXPECT_EQ(GameConstants::activeScene, 3);
    EXPECT_EQ(Application::screenOrientation(), ScreenOrientation::LandscapeLeft);
    // Presets the other mode (3 - 1 = 2, 3 - 2 = 1), so the button has to change it.
    GameConstants::activeMode = 3 - mode;
    press(std::string("MainCanvas/") + button);
    const double pressed = now();
    EXPECT_EQ(GameConstants::activeMode, mode);
    EXPECT_TRUE(active("MainCanvas/LoadingOverlay"));
    EXPECT_TRUE(mrecVisible());
    stepUntil(pressed + 2.8);
    EXPECT_FALSE(screen().overlayOpen());
    stepUntil(pressed + 2.9);
    // Must hold before overlay() is dereferenced on the next line.
    ASSERT_TRUE(screen().overlayOpen());
    EXPECT_EQ(screen().overlay()->format, "interstitial");
    // The ad holds the game's frames; the change comes 0.1 s of game time after it closes.
    t.stepSeconds(1);
    EXPECT_EQ(t.engine().activeSceneName(), "ModeSelection");
    screen().close();
    stepUntil(pressed + 3);
    // The change is made in the frame at 3 s and shows in the next one.
    t.step();
    EXPECT_EQ(t.engine().activeSceneName(), "LevelSelection");
    EXPECT_EQ(GameConstants::activeMode, mode);
    EXPECT_FALSE(mrecVisible());
    t.stepSeconds(0.5);  // the next interstitial loads
  }
}

TEST_F(MenuFixture, WithoutAnInterstitialLevelSelectionStillComesAtThreeSeconds) {
  sdk::SdkSettings s = quickSettings();
  // With a fill rate of 0 no interstitial arrives; this has to be set before startReady takes the
  // settings.
  s.mediation.interstitial.fillRate = 0;
  startReady(s);
  enter("ModeSelection");
  press("MainCanvas/BikeMode");
  const double pressed = now();
  stepUntil(pressed + 3 - 0.05);
  EXPECT_EQ(t.engine().activeSceneName(), "ModeSelection");
  stepUntil(pressed + 3);
  t.step();
  EXPECT_FALSE(screen().overlayOpen());
  EXPECT_EQ(t.engine().activeSceneName(), "LevelSelection");
}

TEST_F(MenuFixture, TheBackButtonReturnsToTheMainMenu) {
  startReady();
  enter("ModeSelection");
  press("MainCanvas/BackButton");
  EXPECT_TRUE(active("MainCanvas/LoadingOverlay"));
  // One frame is enough here, as the way back has no three-second wait.
  t.step();
  EXPECT_EQ(t.engine().activeSceneName(), "MainMenu");
}

}  // namespace
}  // namespace vigil::test
