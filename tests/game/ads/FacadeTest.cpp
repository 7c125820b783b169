/*
 * Checks the static functions through which the game asks for ads, and what they do when there is
 * no ad service to ask. Calls go from NRVAdHandler to the service in the loaded scene, and the
 * results are read from the ad screen, the analytics state or the event file. Two tests install
 * the ad services without start(), so their scenes hold no ad service.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/Analytics.h"
#include "ads/NRVAdHandler.h"
#include "state/GameConstants.h"

namespace vigil::test {
namespace {

using game::NRVAdHandler;

bool topBannerVisible(sdk::AdScreen& screen) {
  for (const auto& s : screen.slots()) {
    // The first banner slot of the mediation SDK decides; without one the answer is false.
    if (s.format == "banner" && s.sdk == "mediation") return s.visible;
  }
  return false;
}

TEST_F(AdsFixture, TheFirstConsentDecisionStartsAnalyticsAndTheBannerOnce) {
  startReady();
  EXPECT_FALSE(services().analytics().initialized());
  NRVAdHandler::initializeSDK(false);
  EXPECT_TRUE(game::GameConstants::firstTimeCheck);
  EXPECT_TRUE(services().analytics().initialized());
  EXPECT_TRUE(topBannerVisible(screen()));

  NRVAdHandler::hideBanner();
  // The banner is hidden first so that a repeated start would show: had the second decision run
  // the same steps, the banner would be visible again.
  NRVAdHandler::initializeSDK(true);
  EXPECT_FALSE(topBannerVisible(screen()));
}

TEST_F(AdsFixture, PlacementsShowTheirAds) {
  startReady();
  NRVAdHandler::showMREC();
  EXPECT_TRUE(screen().slots()[1].visible);
  NRVAdHandler::hideMREC();
  EXPECT_FALSE(screen().slots()[1].visible);
  for (const auto placement :
       {NRVAdHandler::showPlayButtonInterstitial, NRVAdHandler::showExitInterstitial,
        NRVAdHandler::showSuccessInterstitial, NRVAdHandler::showFailureInterstitial,
        NRVAdHandler::showPauseInterstitial}) {
    placement();
    ASSERT_TRUE(screen().overlay());
    EXPECT_EQ(screen().overlay()->format, "interstitial");
    screen().close();
    // The closed ad is used up, and the next one needs the 0.2 s load latency before the following
    // placement can show it.
    t.stepSeconds(0.4);
  }
  // Without a ready ad a placement shows nothing.
  NRVAdHandler::showPauseInterstitial();
  // No step follows this close, so the next ad cannot have loaded when the placement is called
  // again.
  screen().close();
  NRVAdHandler::showPauseInterstitial();
  EXPECT_FALSE(screen().overlayOpen());
}

TEST_F(AdsFixture, PlacementsWithoutAnAdServiceAreSkipped) {
  game::AdServices::install(t.app(), quickSettings());
  // The services exist but the scene has no ad service, so these calls must return without placing
  // a slot.
  t.loadScene("Empty", [](Scene&) {});
  NRVAdHandler::showBanner();
  NRVAdHandler::showPlayButtonInterstitial();
  NRVAdHandler::showMREC();
  NRVAdHandler::hideMREC();
  EXPECT_TRUE(screen().slots().empty());
}

TEST_F(AdsFixture, QuittingReportsTheActiveScene) {
  game::AdServices::install(t.app(), quickSettings());
  // Comes before the shutdown, whose exit event the test looks for at the end of the file.
  NRVAdHandler::RunOnStart();
  game::Analytics::initialize(true);
  t.loadScene("GamePlay", [](Scene&) {});
  t.app().shutDown();
  const auto events = eventsIn(services().analytics().file());
  // Checked with ASSERT because back() on an empty vector is undefined.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["id"], "GameExitted:GamePlay:1");
}

}  // namespace
}  // namespace vigil::test
