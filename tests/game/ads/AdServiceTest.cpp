/*
 * Runs the ad service against SDKs whose latency, fill rate and identifiers come from settings.
 * The tests start the service, step time so that initialisation and requests can finish, then read
 * the log, the ad screen and the service's own fields. Resuming the application drives the
 * app-open ad, and an open overlay halts the game's frames until it is closed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "AdsFixture.h"
#include "core/GameObject.h"

namespace vigil::test {
namespace {

using game::MediationSdk;

TEST_F(AdsFixture, TheServiceStaysOneAcrossSceneLoads) {
  start();
  t.stepSeconds(1);
  // Living in the persistent scene is what lets the service outlast the scene load below.
  EXPECT_EQ(&service->gameObject().scene(), &t.engine().persistentScene());

  t.loadScene("Another", [](Scene& scene) {
    scene.createObject("Second Service").addComponent<MediationSdk>();
  });
  t.stepSeconds(2);
  // The newcomer has to give way to the first service, and the single log lines below show that it
  // did not initialise the SDKs again.
  EXPECT_EQ(MediationSdk::instance(), service);
  EXPECT_EQ(t.engine().findObjectsOfType<MediationSdk>().size(), 1u);
  EXPECT_EQ(t.log().count("Mobile Ads Initialized"), 1);
  EXPECT_EQ(t.log().count("MAX SDK Initialized"), 1);
}

TEST_F(AdsFixture, IdentifiersComeFromTheSettingsAndNeverReachTheLog) {
  const sdk::SdkSettings settings = quickSettings();
  start(settings);
  t.stepSeconds(3);
  EXPECT_EQ(service->maxSdkKey, "secret-key");
  EXPECT_EQ(service->InterstitialID, "inter-unit");
  EXPECT_EQ(service->RectID, "rect-unit");
  // Without this line the loop could pass merely because nothing had been logged yet.
  ASSERT_TRUE(t.log().contains("MAX SDK Initialized"));
  for (const auto& text : t.log().texts()) {
    EXPECT_EQ(text.find("secret-key"), std::string::npos) << text;
    for (const auto& [name, id] : settings.units)
      EXPECT_EQ(text.find(id), std::string::npos) << text;
  }
}

TEST_F(AdsFixture, TestAdsUseTheSecondSdksPublishedTestUnits) {
  sdk::SdkSettings settings = quickSettings();
  // The account's interstitial units can never fill at rate 0, so a loaded one must come from the
  // test unit.
  settings.adNetwork.interstitial.fillRate = 0;
  // The flag is set in the callback because the identifiers are already chosen when start returns.
  start(settings, [](MediationSdk& s) { s.TestAds = true; });
  EXPECT_EQ(service->LoadingID, adnetwork::AdNetwork::testInterstitialUnit);
  for (const std::string* id : {&service->BannerID, &service->BannerID2, &service->RectID}) {
    EXPECT_EQ(*id, adnetwork::AdNetwork::testBannerUnit);
  }
  // TestAds leaves the mediation's units alone; they are still those of the account.
  EXPECT_EQ(service->InterstitialID, "inter-unit");
  EXPECT_EQ(service->maxBannerID, "top-unit");
  t.stepSeconds(1);
  // The test unit fills although the account's units would not.
  EXPECT_TRUE(t.log().contains("Interstitial Loaded With Response : "));
}

TEST_F(AdsFixture, InitialisationMakesTheFirstRequestsOfEveryFormat) {
  start();
  mediation::AdMediation& max = services().mediation();
  // Initialisation is not finished when start returns; it needs time to pass.
  EXPECT_FALSE(t.log().contains("MAX SDK Initialized"));
  t.stepSeconds(1.5);
  EXPECT_EQ(t.log().count("MAX SDK Initialized"), 1);
  EXPECT_TRUE(max.isAppOpenAdReady("open-unit"));
  EXPECT_TRUE(max.isInterstitialReady("inter-unit"));
  EXPECT_TRUE(service->isRewardedAvailable());
  EXPECT_TRUE(t.log().contains("AppLovin Banner Ad Loaded"));
  EXPECT_TRUE(t.log().contains("AppLovin MREC Ad Loaded"));

  const auto slots = screen().slots();
  // The checks below rely on this order: banner at 0, MREC at 1.
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].format, "banner");
  EXPECT_FLOAT_EQ(slots[0].rect.min.y, 0);
  EXPECT_FLOAT_EQ(slots[0].rect.center().x, sdk::AdScreen::width / 2);
  EXPECT_EQ(slots[0].background, Color::clear());
  EXPECT_EQ(slots[1].format, "mrec");
  EXPECT_FLOAT_EQ(slots[1].rect.min.x, 0);
  EXPECT_FLOAT_EQ(slots[1].rect.max.y, sdk::AdScreen::height);
  // Loading a placed ad does not show it; it stays hidden until its Show call.
  EXPECT_FALSE(slots[0].visible || slots[1].visible);

  service->ShowMaxBanner();
  service->ShowMaxMREC();
  // Reads the slots anew, since the variable above is a copy taken before the Show calls.
  EXPECT_TRUE(screen().slots()[0].visible && screen().slots()[1].visible);
  service->HideMaxBanner();
  service->HideMaxMREC();
  EXPECT_FALSE(screen().slots()[0].visible || screen().slots()[1].visible);
}

TEST_F(AdsFixture, FailedPlacedAdsAreLogged) {
  sdk::SdkSettings settings = quickSettings();
  settings.mediation.banner.fillRate = 0;
  settings.mediation.mrec.fillRate = 0;
  start(settings);
  t.stepSeconds(1.5);
  EXPECT_TRUE(t.log().contains("AppLovin Banner Ad failed"));
  EXPECT_TRUE(t.log().contains("AppLovin MREC Ad failed"));
}

TEST_F(AdsFixture, TheEventLogCollectsWithAllItsDependencies) {
  start();
  t.stepSeconds(0.5);
  EXPECT_TRUE(services().eventLog().analyticsCollectionEnabled());
  EXPECT_FALSE(t.log().contains("Could not resolve"));
}

TEST_F(AdsFixture, AMissingDependencyOnlyWritesTheErrorLine) {
  sdk::SdkSettings settings = quickSettings();
  settings.eventLog.dependencyStatus = sdk::DependencyStatus::Updating;
  startReady(settings);
  EXPECT_FALSE(services().eventLog().analyticsCollectionEnabled());
  EXPECT_TRUE(
      t.log().contains(LogLevel::Error, "Could not resolve all event log dependencies: Updating"));
  // Ads do not depend on the event log: its failure leaves the rewarded ad loading as usual.
  EXPECT_TRUE(service->isRewardedAvailable());
}

TEST_F(AdsFixture, ComingBackShowsAReadyAppOpenAdOrRequestsOne) {
  startReady();
  t.app().pause(true);
  t.step();
  EXPECT_FALSE(screen().overlayOpen());
  t.app().pause(false);
  // No step comes in between, so the ad opens within the resume call itself.
  ASSERT_TRUE(screen().overlay());
  EXPECT_EQ(screen().overlay()->format, "app_open");

  screen().close();
  t.step();
  // Showing the ad used it up, and the request made on closing has not been answered yet.
  EXPECT_FALSE(services().mediation().isAppOpenAdReady("open-unit"));
  // Closing asks for the next one at once.
  t.stepSeconds(0.3);
  EXPECT_TRUE(services().mediation().isAppOpenAdReady("open-unit"));
}

TEST_F(AdsFixture, ComingBackWithoutAReadyAdOnlyRequestsOne) {
  sdk::SdkSettings settings = quickSettings();
  // Five seconds is long enough that no app-open ad is ready at the first return, while the same
  // request has been answered by the second.
  settings.mediation.appOpen.loadLatency = 5;
  startReady(settings);
  t.app().pause(false);
  EXPECT_FALSE(screen().overlayOpen());
  t.stepSeconds(5);
  t.app().pause(false);
  EXPECT_TRUE(screen().overlayOpen());
}

struct Ticker : Component {
  int updates = 0;
  int pauses = 0;
  void update() override { ++updates; }
  // Counted to tell frames held back by an ad from a pause of the application, which must not be
  // reported here.
  void onApplicationPause(bool) override { ++pauses; }
};

TEST_F(AdsFixture, FramesStandStillWhileAFullScreenAdIsOpen) {
  startReady();
  auto& ticker = t.engine().createObject("ticker").addComponent<Ticker>();
  t.step();
  service->ShowInterstitial();
  ASSERT_TRUE(screen().overlayOpen());
  // Taken after the ad has opened, so that a single frame slipping through shows up.
  const int updates = ticker.updates;
  const double gameTime = t.engine().clock().time;
  const double realTime = t.engine().clock().unscaledTime;
  t.stepSeconds(3);
  EXPECT_EQ(ticker.updates, updates);
  EXPECT_EQ(t.engine().clock().time, gameTime);
  // Real time runs on by the full 3 s while game time does not move.
  EXPECT_NEAR(t.engine().clock().unscaledTime, realTime + 3, 1e-9);

  screen().close();
  t.step();
  // One step gives one update: the frames missed behind the ad are not made up.
  EXPECT_EQ(ticker.updates, updates + 1);
  EXPECT_GT(t.engine().clock().time, gameTime);
  EXPECT_EQ(ticker.pauses, 0);
}

TEST_F(AdsFixture, SdkNotificationsAreHandledOnTheMainThread) {
  startReady();
  const auto main = std::this_thread::get_id();
  // A default id names no thread, so the comparison with the main thread below also fails if the
  // reward callback never runs.
  std::thread::id rewardedOn;
  std::thread::id raisedOn;
  // A direct subscriber is called on the SDK's thread, while the callback given to ShowRewarded is
  // passed on to the main thread. Code that touches game objects belongs in the latter.
  services().mediation().rewarded.onAdReceivedReward.subscribe(
      [&](const std::string&, mediation::Reward, mediation::AdInfo) {
        raisedOn = std::this_thread::get_id();
      });
  service->ShowRewarded([&] { rewardedOn = std::this_thread::get_id(); }, {});
  t.stepSeconds(2.1);
  screen().close();
  t.step();
  EXPECT_NE(raisedOn, main);
  EXPECT_EQ(rewardedOn, main);
}

}  // namespace
}  // namespace vigil::test
