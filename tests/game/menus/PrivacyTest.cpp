/*
 * Checks that entering the main menu gives the privacy consent by itself, saves it to disk and
 * starts analytics and the banner, and that later entries and the Accept button save it again. The
 * tests delete the saved key first where they need to see it written anew.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "ads/NRVAdHandler.h"
#include "menus/PrivacyPolicy.h"

namespace vigil::test {
namespace {

using game::GameConstants;
using game::PrivacyPolicy;

class Privacy : public MenuFixture {
 protected:
  // Judges by the first mediation banner slot and answers false when there is none.
  bool topBannerVisible() {
    for (const auto& slot : screen().slots()) {
      if (slot.sdk == "mediation" && slot.format == "banner") return slot.visible;
    }
    return false;
  }
  // Reads the file, not the running store; a missing key counts as 0, so 1 proves that the consent
  // was written.
  int savedPrivacy() {
    return Preferences(t.app().paths().data / "progress.db").getInt(GameConstants::privacy, 0);
  }
  // The consent's delayed analytics start: pending now, run 0.3 s later.
  void expectAnalyticsStartedAgainLater() {
    PrivacyPolicy& privacy = component<PrivacyPolicy>("MainMenu");
    // The 0.3 s count from this call, so call it right after the entry or the Accept press, before
    // stepping any frames.
    const double entered = now();
    EXPECT_TRUE(privacy.isInvoking("GAstart"));
    stepUntil(entered + 0.2);
    EXPECT_TRUE(privacy.isInvoking("GAstart"));
    stepUntil(entered + 0.3);
    EXPECT_FALSE(privacy.isInvoking("GAstart"));
  }
};

TEST_F(Privacy, TheFirstMainMenuAcceptsAndStartsAnalyticsAndTheBanner) {
  startReady();
  EXPECT_FALSE(services().analytics().initialized());
  EXPECT_FALSE(topBannerVisible());
  enter("MainMenu");
  EXPECT_FALSE(active("MainCanvas/PrivacyPanel"));
  EXPECT_TRUE(GameConstants::policyPanelOn);
  EXPECT_EQ(savedPrivacy(), 1);
  // Analytics is up as soon as the menu is entered, while the delayed GAstart is still pending.
  EXPECT_TRUE(services().analytics().initialized());
  EXPECT_TRUE(topBannerVisible());
  EXPECT_NE(t.engine().find("AnalyticsAgent"), nullptr);
  expectAnalyticsStartedAgainLater();

  // Declining only closes the panel: the consent stays saved, ads and analytics go on.
  press("MainCanvas/Privacy");
  press("MainCanvas/PrivacyPanel/Box/Decline");
  EXPECT_EQ(savedPrivacy(), 1);
  EXPECT_TRUE(topBannerVisible());
}

TEST_F(Privacy, EveryLaterEntryAcceptsAgainWithoutRestartingTheBanner) {
  enterMainMenu();
  // Hidden by hand, so a banner showing after the second entry would mean that it had been
  // restarted.
  game::NRVAdHandler::hideBanner();
  t.prefs().deleteKey(GameConstants::privacy);
  t.prefs().save();
  // Passing through another scene makes the main menu load anew.
  enter("ModeSelection");
  enter("MainMenu");
  EXPECT_FALSE(topBannerVisible());
  EXPECT_EQ(savedPrivacy(), 1);
  EXPECT_NE(t.engine().find("AnalyticsAgent"), nullptr);
  expectAnalyticsStartedAgainLater();
}

TEST_F(Privacy, AcceptingFromThePanelSavesTheConsentAgain) {
  enterMainMenu();
  t.prefs().deleteKey(GameConstants::privacy);
  t.prefs().save();
  press("MainCanvas/Privacy");
  press("MainCanvas/PrivacyPanel/Box/Accept");
  EXPECT_FALSE(active("MainCanvas/PrivacyPanel"));
  EXPECT_EQ(savedPrivacy(), 1);
  expectAnalyticsStartedAgainLater();
}

}  // namespace
}  // namespace vigil::test
