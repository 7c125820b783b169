/*
 * Drives the ad test screen and the splash through a running engine. One test raises the SDK's
 * rewarded-video event by hand and watches the counter and its text, one calls the button handlers
 * and looks for their traces in the ad service, the log and the overlay, and one watches the
 * active scene change. The ad tests start the service first with startReady.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/SampleScene.h"
#include "ads/Splash.h"
#include "ui/Text.h"

namespace vigil::test {
namespace {

using game::SampleScene;

TEST_F(AdsFixture, TheTestScreenCountsRewardsWhileEnabled) {
  startReady();
  auto& object = t.engine().createObject("Test Screen");
  auto& text = object.addComponent<Text>();
  auto& screenComponent = object.addComponent<SampleScene>();
  screenComponent.rewardText = &text;
  for (const char* expected : {"1", "2"}) {
    game::MediationSdk::OnRewardedVideoCompletedEvent.raise();
    EXPECT_EQ(text.text(), expected);
  }
  screenComponent.setEnabled(false);
  game::MediationSdk::OnRewardedVideoCompletedEvent.raise();
  EXPECT_EQ(screenComponent.countReward, 2);
  // A screen destroyed without being disabled first is not called.
  screenComponent.setEnabled(true);
  t.engine().destroy(object);
  t.step();
  // Nothing is expected after this event: the test passes if raising it gets by without reaching
  // the destroyed screen.
  game::MediationSdk::OnRewardedVideoCompletedEvent.raise();
}

TEST_F(AdsFixture, TheTestScreenButtonsReachTheAdService) {
  startReady();
  auto& buttons = t.engine().createObject("Buttons").addComponent<SampleScene>();
  buttons.ShowMaxBanner();
  buttons.ShowMaxABanner();
  EXPECT_TRUE(t.log().contains("Banner Ad 1 Req"));
  EXPECT_NE(service->rectBannerView, nullptr);
  buttons.HideBanner();
  EXPECT_EQ(service->bannerView, nullptr);
  EXPECT_EQ(service->rectBannerView, nullptr);
  buttons.ShowLoading();
  EXPECT_TRUE(t.log().contains("Showing Interstitial"));
  // Closed and stepped first, so the overlay found below comes from ShowInterstitial and not from
  // ShowLoading.
  screen().close();
  t.step();
  buttons.ShowInterstitial();
  ASSERT_TRUE(screen().overlay());
  EXPECT_EQ(screen().overlay()->sdk, "mediation");
}

TEST_F(AdsFixture, TheSplashOpensTheTestScreenAfterFiveGameSeconds) {
  t.engine().registerScene("SampleScene", [](Scene&) {});
  t.loadScene("Splash", [](Scene& s) { s.createObject("Splash").addComponent<game::Splash>(); });
  const double opened = t.engine().clock().time;
  // At half speed a splash counting unscaled seconds would change scene before the check at 4.9.
  Time::setTimeScale(0.5);
  stepUntil(opened + 4.9);
  t.step();
  EXPECT_EQ(t.engine().activeSceneName(), "Splash");
  stepUntil(opened + 5.0);
  t.step();
  EXPECT_EQ(t.engine().activeSceneName(), "SampleScene");
}

}  // namespace
}  // namespace vigil::test
