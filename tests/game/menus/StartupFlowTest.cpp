#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "menus/MainMenu.h"
#include "ui/Text.h"

namespace vigil::test {
namespace {

using game::GameConstants;

// The game's own start-up scene to its own main menu, as on a first start with the network
// there: the mediation SDK reports after 2 s, the app-open ad shows at 6 s and closes itself a
// second later, and the menu comes at 8 s of game time, ready to play.
TEST_F(MenuFixture, StartUpLeadsToAReadyMainMenu) {
  sdk::SdkSettings s = quickSettings();
  s.mediation.initLatency = 2;
  s.viewer.closeAfter = 1;
  game::AdServices::install(t.app(), s);
  enter("Startup");
  const double created = now();
  int appOpenAds = 0;
  bool adWasOpen = false;
  while (t.engine().activeSceneName() == "Startup" && t.engine().clock().unscaledTime < 30) {
    t.step();
    const bool open = screen().overlayOpen() && screen().overlay()->format == "app_open";
    if (open && !adWasOpen) ++appOpenAds;
    adWasOpen = open;
  }
  ASSERT_EQ(t.engine().activeSceneName(), "MainMenu");
  // The change is made in the frame at 8 s and shows in the next.
  EXPECT_NEAR(now() - created, 8 + 0.1, 1e-6);
  EXPECT_EQ(appOpenAds, 1);

  // The menu's first frames: balance, consent, banner, the day's reward on offer.
  t.step();
  EXPECT_EQ(component<Text>("MainCanvas/CoinBalance/Amount").text(), "500");
  EXPECT_EQ(t.prefs().getInt(GameConstants::privacy), 1);
  EXPECT_TRUE(services().analytics().initialized());
  EXPECT_TRUE(active("MainCanvas/DailyButton/Badge"));
  EXPECT_FALSE(active("MainCanvas/LoadingOverlay"));
  EXPECT_NE(game::MediationSdk::instance(), nullptr);
  press("MainCanvas/Play");
  t.stepSeconds(3.5);
  EXPECT_EQ(t.engine().activeSceneName(), "ModeSelection");
}

}  // namespace
}  // namespace vigil::test
