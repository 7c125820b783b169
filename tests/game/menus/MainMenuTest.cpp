/*
 * Plays the main menu as a player would, through its buttons and the Escape key, and checks
 * panels, balance text, links and the change to mode selection. Tests of the stored values load a
 * bare scene with just the menu component and a text, while the others call enterMainMenu() first,
 * which brings up the ad service before the real scene. Values live in two places that the tests
 * keep apart: t.prefs() is the running store and saved() is the file behind it. The static
 * GameConstants::policyPanelOn and the menu's isExitPanelOpen together decide whether Escape may
 * open the exit panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menus/MainMenu.h"
#include "menus/PrivacyPolicy.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace vigil::test {
namespace {

using game::GameConstants;
using game::MainMenu;

const char* const exitPanel = "MainCanvas/ExitPanel";
const char* const privacyPanel = "MainCanvas/PrivacyPanel";

class MainMenuScreen : public MenuFixture {
 protected:
  // The menu component alone with its balance text, so nothing else saves the store.
  Text& bareMenu() {
    // The scene builder fills this local through a reference, so it has to run before loadScene
    // returns, or the dereference below would hit null. The counter gives each load a scene name
    // of its own: Bare1, Bare2 and so on.
    Text* cash = nullptr;
    t.loadScene("Bare" + std::to_string(++bareLoads), [&cash](Scene& scene) {
      auto& menu = scene.createObject("Menu").addComponent<MainMenu>();
      cash = &scene.createObject("Cash").addComponent<Text>();
      menu.cash = cash;
    });
    return *cash;
  }
  // Opens the file afresh, so it shows what has been written to disk and not what t.prefs() still
  // holds in memory.
  Preferences saved() { return Preferences(t.app().paths().data / "progress.db"); }

  int bareLoads = 0;
};

TEST_F(MainMenuScreen, FirstRunDefaultsWaitForTheNextSave) {
  const Text& cash = bareMenu();
  EXPECT_EQ(t.prefs().getInt(GameConstants::unlockedLevels), 1);
  EXPECT_EQ(t.prefs().getInt(GameConstants::unlockedLevels1), 1);
  EXPECT_FLOAT_EQ(t.prefs().getFloat(GameConstants::currency), 500);
  EXPECT_EQ(cash.text(), "500");
  // The running store already answers with the defaults, yet the file has none of the three keys
  // until the explicit save below.
  for (const char* key :
       {GameConstants::unlockedLevels, GameConstants::unlockedLevels1, GameConstants::currency}) {
    EXPECT_FALSE(saved().hasKey(key)) << key;
  }
  t.prefs().save();
  EXPECT_EQ(saved().getInt(GameConstants::unlockedLevels1), 1);
  EXPECT_FLOAT_EQ(saved().getFloat(GameConstants::currency), 500);
}

TEST_F(MainMenuScreen, SavedProgressIsKeptAndTheBalanceShownInGeneralFormat) {
  t.prefs().setInt(GameConstants::unlockedLevels, 4);
  t.prefs().setInt(GameConstants::unlockedLevels1, 2);
  // The million is the telling case: plain six-digit %g formatting would print 1e+06. 99.9f has no
  // exact float value, so printing too many digits would show here as well.
  const struct {
    float coins;
    const char* shown;
  } cases[] = {{0, "0"},        {500, "500"},         {12345.5f, "12345.5"}, {0.25f, "0.25"},
               {99.9f, "99.9"}, {1000000, "1000000"}, {-50, "-50"}};
  for (const auto& c : cases) {
    // Set before the menu loads, so the menu finds the key present. The first case shows that a
    // stored 0 stays 0 and is not taken for a first run, which would give 500.
    t.prefs().setFloat(GameConstants::currency, c.coins);
    const Text& cash = bareMenu();
    EXPECT_EQ(cash.text(), c.shown);
  }
  EXPECT_EQ(t.prefs().getInt(GameConstants::unlockedLevels), 4);
  EXPECT_EQ(t.prefs().getInt(GameConstants::unlockedLevels1), 2);
  // The display follows the balance every frame.
  const Text& cash = bareMenu();
  // Changed after the menu has loaded, so the new text can come only from the frame stepped next.
  t.prefs().setFloat(GameConstants::currency, 750);
  t.step();
  EXPECT_EQ(cash.text(), "750");
}

TEST_F(MainMenuScreen, TheBackKeyOpensTheExitPanelOnlyWhileThePrivacyPanelIsClosed) {
  enterMainMenu();
  const MainMenu& menu = component<MainMenu>("MainMenu");
  input.pressKey(KeyCode::Escape);
  EXPECT_TRUE(active(exitPanel));
  // The flag records an opening by the Exit button, not by the key, so it stays false although the
  // panel is showing.
  EXPECT_FALSE(menu.isExitPanelOpen);
  // A second Escape does not toggle the panel; it stays open until No is pressed.
  input.pressKey(KeyCode::Escape);
  EXPECT_TRUE(active(exitPanel));
  press("MainCanvas/ExitPanel/Box/No");
  EXPECT_FALSE(active(exitPanel));

  press("MainCanvas/Privacy");
  EXPECT_TRUE(active(privacyPanel));
  // The flag reads the other way round from its name: false while the privacy panel is open, true
  // once it has been closed.
  EXPECT_FALSE(GameConstants::policyPanelOn);
  input.pressKey(KeyCode::Escape);
  EXPECT_FALSE(active(exitPanel));

  // Every way of closing the privacy panel gives the key back.
  for (const char* close : {"Decline", "CloseButton", "Accept"}) {
    SCOPED_TRACE(close);
    // The first pass finds the panel still open from the press above; the later passes have to
    // open it again.
    if (!active(privacyPanel)) press("MainCanvas/Privacy");
    press(std::string(privacyPanel) + "/Box/" + close);
    EXPECT_FALSE(active(privacyPanel));
    EXPECT_TRUE(GameConstants::policyPanelOn);
    input.pressKey(KeyCode::Escape);
    EXPECT_TRUE(active(exitPanel));
    // Closes the exit panel so that the next pass starts without it and its check of Escape means
    // something.
    press("MainCanvas/ExitPanel/Box/No");
  }
}

TEST_F(MainMenuScreen, AnExitPanelOpenedByItsButtonKeepsTheBackKeyOutUntilNo) {
  enterMainMenu();
  const MainMenu& menu = component<MainMenu>("MainMenu");
  press("MainCanvas/Exit");
  EXPECT_TRUE(active(exitPanel));
  EXPECT_TRUE(menu.isExitPanelOpen);
  // Closing with the cross leaves the panel counted as opened by its button.
  press("MainCanvas/ExitPanel/Box/CloseButton");
  EXPECT_FALSE(active(exitPanel));
  input.pressKey(KeyCode::Escape);
  EXPECT_FALSE(active(exitPanel));
  // The Exit button still opens the panel while the flag is set, and No then clears the flag,
  // which the cross did not.
  press("MainCanvas/Exit");
  press("MainCanvas/ExitPanel/Box/No");
  EXPECT_FALSE(menu.isExitPanelOpen);
  input.pressKey(KeyCode::Escape);
  EXPECT_TRUE(active(exitPanel));
  EXPECT_FALSE(t.app().quitRequested());
  press("MainCanvas/ExitPanel/Box/Yes");
  EXPECT_TRUE(t.app().quitRequested());
}

TEST_F(MainMenuScreen, RateUsAndMoreAppsOpenTheStorePages) {
  enterMainMenu();
  std::vector<std::string> opened;
  t.app().setUrlOpener([&](const std::string& url) { opened.push_back(url); });
  press("MainCanvas/RateUs");
  press("MainCanvas/MoreApps");
  press("MainCanvas/Privacy");
  press("MainCanvas/PrivacyPanel/Box/Policy");
  // Stops the test here if a link is missing, since the lines below index the vector.
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], GameConstants::rateUsLink);
  EXPECT_EQ(opened[1], GameConstants::moreAppsLink);
  EXPECT_EQ(opened[2], component<game::PrivacyPolicy>("MainMenu").privacyLink);
}

TEST_F(MainMenuScreen, PlayLoadsModeSelectionThreeSecondsLaterBehindTheOverlayAndRectangle) {
  enterMainMenu();
  MainMenu& menu = component<MainMenu>("MainMenu");
  EXPECT_FALSE(mrecVisible());
  press("MainCanvas/Play");
  const double pressed = now();
  EXPECT_TRUE(active("MainCanvas/LoadingOverlay"));
  EXPECT_TRUE(mrecVisible());
  // showAd is still waiting at 1.4 s and has run by 1.5 s, while changeScene goes on waiting for
  // the 3 s mark.
  stepUntil(pressed + 1.4);
  EXPECT_TRUE(menu.isInvoking("showAd"));
  stepUntil(pressed + 1.5);
  EXPECT_FALSE(menu.isInvoking("showAd"));
  EXPECT_TRUE(menu.isInvoking("changeScene"));
  stepUntil(pressed + 2.9);
  EXPECT_TRUE(mrecVisible());
  // No slider line in the log yet means that the load has not begun to report progress.
  EXPECT_FALSE(t.log().contains("slider: "));
  // The bar comes up with the load it follows, not with the overlay.
  EXPECT_FALSE(active("MainCanvas/LoadingOverlay/Bar"));
  stepUntil(pressed + 3);
  EXPECT_FALSE(mrecVisible());
  EXPECT_TRUE(t.log().contains("slider: 0"));
  EXPECT_TRUE(active("MainCanvas/LoadingOverlay/Bar"));
  // The asynchronous load takes a few frames, the bar following it.
  const Ref<Slider> bar(&component<Slider>("MainCanvas/LoadingOverlay/Bar"));
  float shown = 0;
  // The Ref turns false when the old scene takes the bar with it, which ends the loop. The limit
  // of 20 frames makes a stuck load fail at the scene check instead of hanging.
  for (int frame = 0; frame < 20 && bar; ++frame) {
    // Read before the step, because the step may destroy the bar; shown keeps the last value seen.
    shown = bar->value();
    t.step();
  }
  EXPECT_EQ(t.engine().activeSceneName(), "ModeSelection");
  EXPECT_GT(shown, 0);
}

}  // namespace
}  // namespace vigil::test
