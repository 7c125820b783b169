/*
 * Follows the second SDK's loading interstitial from the SDK's start through load, show and close,
 * mostly by the lines the service logs. One ad is requested once the SDK has started, and another
 * after the ad closes or fails to open. A failed load ends the chain, and later calls to show just
 * log an error.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace vigil::test {
namespace {

TEST_F(AdsFixture, TheLoadingInterstitialLoadsOnceTheSecondSdkHasStarted) {
  start();
  // Asked for before any time has passed, so there is no ad yet and the call logs an error.
  service->ShowLoading();
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "Interstitial Not Ready Yet"));
  // Exactly the SDK's start latency; the request goes out in the same span, and its load takes
  // another 0.2 s.
  t.stepSeconds(0.3);
  EXPECT_TRUE(service->initSuccess);
  EXPECT_TRUE(t.log().contains("Mobile Ads Initialized"));
  EXPECT_TRUE(t.log().contains("Loading Interstitial"));
  t.stepSeconds(0.3);
  EXPECT_TRUE(t.log().contains("Interstitial Loaded With Response : stand-in response #1"));
  EXPECT_NE(service->loadingIntAd, nullptr);
}

TEST_F(AdsFixture, AShownLoadingInterstitialReportsAndIsFollowedByAnother) {
  startReady();
  service->ShowLoading();
  EXPECT_TRUE(t.log().contains("Showing Interstitial"));
  ASSERT_TRUE(screen().overlay());
  EXPECT_EQ(screen().overlay()->sdk, "adnetwork");
  // The press on the open ad is what produces the click line checked below.
  screen().press({960, 540});
  screen().close();
  // Time for the close to be handled and for the second ad to load, which brings response #2.
  t.stepSeconds(0.5);
  for (const char* line : {"Interstitial Full Ccreen Content Opened.",
                           "Interstitial Recorded Impression.", "Interstitial Paid 1000 USD.",
                           "Interstitial Was Clicked.", "Interstitial Full Screen Content Closed.",
                           "Interstitial Loaded With Response : stand-in response #2"}) {
    EXPECT_TRUE(t.log().contains(line)) << line;
  }
  EXPECT_EQ(t.log().count("Loading Interstitial"), 2);
}

TEST_F(AdsFixture, AFailedLoadOfTheLoadingInterstitialIsNotRetried) {
  sdk::SdkSettings settings = quickSettings();
  // A fill rate of 0 makes each load of this format fail.
  settings.adNetwork.interstitial.fillRate = 0;
  startReady(settings);
  EXPECT_TRUE(
      t.log().contains(LogLevel::Error, "nterstitial Failed To Load Ad With Error : No fill"));
  // Ten times the 3 s after which the mediation SDK's formats try again, so a retry of that kind
  // would show up as a second request.
  t.stepSeconds(30);
  service->ShowLoading();
  service->ShowLoading();
  EXPECT_EQ(t.log().count("Interstitial Not Ready Yet"), 2);
  EXPECT_EQ(t.log().count("Loading Interstitial"), 1);
}

TEST_F(AdsFixture, ALoadingInterstitialThatCannotOpenIsRequestedAgain) {
  sdk::SdkSettings settings = quickSettings();
  settings.adNetwork.interstitial.displayFails = true;
  startReady(settings);
  service->ShowLoading();
  t.stepSeconds(0.1);
  EXPECT_TRUE(t.log().contains(
      LogLevel::Error,
      "Interstitial Failed To Open Full Screen Content With Error : The ad failed to show"));
  // The first request came at the start, the second from the failed opening, one frame after the
  // call.
  EXPECT_EQ(t.log().count("Loading Interstitial"), 2);
}

}  // namespace
}  // namespace vigil::test
