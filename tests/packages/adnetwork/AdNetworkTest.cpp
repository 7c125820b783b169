/*
 * Drives the ad network against a simulated screen on a clock that the test moves by hand. A case
 * builds the SDK with make, gets it past its start-up with started and requests ads with loaded;
 * at moves time on so that due callbacks fire. They write to one shared journal in the order they
 * arrive, and taken hands that out and empties it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adnetwork/AdNetwork.h"

namespace vigil::adnetwork {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SecondSdk : public ::testing::Test {
 protected:
  // Overrides the latencies in whatever settings a case passes, because the other helpers count on
  // them: one second to start, half a second to load.
  void make(sdk::SdkSettings::AdNetwork settings) {
    settings.startLatency = 1;
    settings.interstitial.loadLatency = 0.5;
    settings.banner.loadLatency = 0.5;
    sdk = std::make_unique<AdNetwork>(
        settings, screen, [this] { return now; }, 1);
  }
  // Time is set first because the SDK's clock reads it too; the screen is brought up to date
  // before the SDK is polled.
  void at(double time) {
    now = time;
    screen.advance(now);
    sdk->poll();
  }
  // Leaves "started" in the journal, so a case that goes on to match exact entries calls taken
  // first.
  void started() {
    sdk->initialize([this] { journal.push_back("started"); });
    at(1);
  }
  std::vector<std::string> taken() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }
  // Loads an interstitial and listens to all six notifications of the ad.
  std::shared_ptr<InterstitialAd> loaded(const std::string& unit) {
    // Stays null when the load fails, and the subscriptions are then skipped. The callback writes
    // to this local by reference, so it has to fire before the function returns; the step of 0.5
    // matches the load latency.
    std::shared_ptr<InterstitialAd> ad;
    sdk->loadInterstitial(unit, {},
                          [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) {
                            journal.push_back(a && !e ? "loaded" : "failed: " + e->message);
                            ad = a;
                          });
    at(now + 0.5);
    if (!ad) return ad;
    ad->onAdPaid.subscribe([this](AdValue v) {
      journal.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    });
    ad->onAdImpressionRecorded.subscribe([this] { journal.push_back("impression"); });
    ad->onAdClicked.subscribe([this] { journal.push_back("clicked"); });
    ad->onAdFullScreenContentOpened.subscribe([this] { journal.push_back("opened"); });
    ad->onAdFullScreenContentClosed.subscribe([this] { journal.push_back("closed"); });
    ad->onAdFullScreenContentFailed.subscribe(
        [this](AdError e) { journal.push_back("failed to open: " + e.message); });
    return ad;
  }

  double now = 0;
  sdk::AdScreen screen{-1};
  // Declared after the screen it is built on, so it is destroyed before the screen is.
  std::unique_ptr<AdNetwork> sdk;
  std::vector<std::string> journal;
};

TEST_F(SecondSdk, StartsAfterItsLatencyAndLoadsNothingBefore) {
  make({});
  sdk->initialize([this] { journal.push_back("started"); });
  // The helper moves time from 0 to 0.5, short of the one second needed to start, so the request
  // is refused. It is not held back until the start either: at 1 the journal gains nothing but
  // "started".
  EXPECT_EQ(loaded("unit"), nullptr);
  EXPECT_THAT(taken(), ElementsAre("failed: The SDK has not finished starting"));
  at(1);
  EXPECT_TRUE(sdk->initialized());
  EXPECT_THAT(taken(), ElementsAre("started"));
}

TEST_F(SecondSdk, AShownInterstitialReportsItsSixNotifications) {
  sdk::SdkSettings::AdNetwork s;
  s.interstitial.revenue = 0.0025;
  make(s);
  started();
  taken();
  auto ad = loaded("unit");
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->responseInfo(), "stand-in response #1");
  EXPECT_TRUE(ad->canShowAd());
  ad->show();
  at(now + 0.1);
  // Revenue is reported in millionths of the currency unit: 0.0025 times 1,000,000 gives 2500.
  EXPECT_THAT(taken(), ElementsAre("loaded", "opened", "impression", "paid 2500 USD"));
  screen.press({960, 540});
  screen.close();
  at(now + 0.1);
  EXPECT_THAT(taken(), ElementsAre("clicked", "closed"));
  EXPECT_FALSE(ad->canShowAd());
  // One load allows one showing. A second attempt on the same object is answered through the
  // failure notification.
  ad->show();
  at(now + 0.1);
  EXPECT_THAT(taken(), ElementsAre("failed to open: The ad cannot be shown"));
}

TEST_F(SecondSdk, FillsByTheSettingsExceptOnItsTestUnits) {
  sdk::SdkSettings::AdNetwork s;
  s.interstitial.fillRate = 0;
  s.interstitial.displayFails = true;
  make(s);
  started();
  taken();
  EXPECT_EQ(loaded("unit"), nullptr);
  EXPECT_THAT(taken(), ElementsAre("failed: No fill"));
  // The test unit gets round the fill rate of 0 but not displayFails: it loads, then fails to open
  // without covering the screen.
  auto ad = loaded(AdNetwork::testInterstitialUnit);
  ASSERT_NE(ad, nullptr);
  ad->show();
  EXPECT_FALSE(screen.overlayOpen());
  at(now + 0.1);
  EXPECT_THAT(taken(), ElementsAre("loaded", "failed to open: The ad failed to show"));
}

TEST_F(SecondSdk, BannerViewsSitWhereAskedUntilDestroyed) {
  make({});
  started();
  auto standard = sdk->createBannerView("b", AdSize::banner(), AdPosition::Top);
  auto custom = sdk->createBannerView("r", AdSize{300, 250}, AdPosition::BottomLeft);
  int loadedViews = 0;
  standard->onBannerAdLoaded.subscribe([&] { ++loadedViews; });
  standard->loadAd({});
  custom->loadAd({});
  at(1.5);
  // Both views have loaded by 1.5, but just the standard one has a subscriber, so the count is 1.
  EXPECT_EQ(loadedViews, 1);

  auto slots = screen.slots();
  // Slot 0 is the top banner and slot 1 the bottom-left one, in the order they were created.
  // Screen y grows downwards, so the top edge is 0 and the bottom edge is the full height.
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].rect.size(), (Vec2{320, 50} * sdk::AdScreen::unitsPerDp));
  EXPECT_FLOAT_EQ(slots[0].rect.min.y, 0);
  EXPECT_EQ(slots[1].rect.size(), (Vec2{300, 250} * sdk::AdScreen::unitsPerDp));
  EXPECT_FLOAT_EQ(slots[1].rect.min.x, 0);
  EXPECT_FLOAT_EQ(slots[1].rect.max.y, sdk::AdScreen::height);
  EXPECT_TRUE(slots[0].visible && slots[0].filled);

  custom->hide();
  EXPECT_FALSE(screen.slots()[1].visible);
  // Let go of by the app, a view stays on screen until destroyed.
  standard.reset();
  EXPECT_EQ(screen.slots().size(), 2u);
  custom->destroy();
  EXPECT_TRUE(custom->destroyed());
  EXPECT_EQ(screen.slots().size(), 1u);
  // Showing a destroyed view must not bring its slot back.
  custom->show();
  EXPECT_EQ(screen.slots().size(), 1u);
}

}  // namespace
}  // namespace vigil::adnetwork
