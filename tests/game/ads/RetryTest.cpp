/*
 * Checks how the service gets a new interstitial or rewarded ad after a failed load, a close or a
 * failed display. Each test runs once per Format, whose member pointers and functions pick the
 * settings, events and calls of that ad type, so the test bodies name neither. A failed load waits
 * three seconds of game time; a close or failed display asks again at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "AdsFixture.h"
#include "core/FrameClock.h"

namespace vigil::test {
namespace {

// The interstitial and the rewarded ad are requested again in the same ways.
struct Format {
  const char* name;
  // A pointer to member, applied to the settings before start(), since the services are installed
  // with them.
  sdk::SdkSettings::Format sdk::SdkSettings::Mediation::*settings;
  mediation::AdEvents mediation::AdMediation::*events;
  // The name under which the service schedules its retry, as isInvoking() expects it.
  const char* retry;
  void (*show)(game::MediationSdk&);
  bool (*ready)(game::MediationSdk&);
};

// GoogleTest finds this function by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const Format& f, std::ostream* os) {
  *os << f.name;
}

class Retries : public AdsFixture, public ::testing::WithParamInterface<Format> {
 protected:
  sdk::SdkSettings::Format& formatOf(sdk::SdkSettings& s) {
    // Returns a reference, so changes land in the settings passed in.
    return s.mediation.*GetParam().settings;
  }
  // Starts with every load of the format failing, counting the failures.
  void startFailing() {
    sdk::SdkSettings settings = quickSettings();
    formatOf(settings).fillRate = 0;
    // The subscription has to come after this, because start() installs the services that own the
    // events.
    start(settings);
    (services().mediation().*GetParam().events)
        .onAdLoadFailed.subscribe([this](const std::string&, mediation::ErrorInfo) { ++failures; });
  }
  // Steps until the next failure has been handled; returns the game time it came at.
  double nextFailure() {
    // Compares with the count on entry, so failures already seen do not end the wait. A failure
    // must be on its way and the time scale above zero, or the loop does not end.
    const int seen = failures;
    while (failures == seen) t.step();
    return t.engine().clock().time;
  }
  bool ready() { return GetParam().ready(*service); }

  std::atomic<int> failures = 0;
};

TEST_P(Retries, AFailedLoadIsTriedAgainAfterThreeGameSeconds) {
  startFailing();
  const double first = nextFailure();
  EXPECT_TRUE(service->isInvoking(GetParam().retry));
  // The retry loads 3 s later, and that load fails a load's latency after.
  EXPECT_NEAR(nextFailure() - first, 3.0 + 0.2, 1e-6);
}

TEST_P(Retries, TheRetryWaitsWhileTheTimeScaleIsZero) {
  startFailing();
  nextFailure();
  Time::setTimeScale(0);
  const int seen = failures;
  // Over three times the retry delay, yet no new load may fail while game time stands still.
  t.stepSeconds(10);
  EXPECT_EQ(failures, seen);
  EXPECT_TRUE(service->isInvoking(GetParam().retry));
  Time::setTimeScale(1);
  // The 3 s delay and 0.2 s latency plus one spare frame. A second failure would need another 3.2
  // s, so the count rises by exactly one.
  t.stepSeconds(3.3);
  EXPECT_EQ(failures, seen + 1);
}

TEST_P(Retries, AClosedAdIsFollowedByAnotherAtOnce) {
  startReady();
  GetParam().show(*service);
  ASSERT_TRUE(screen().overlayOpen());
  EXPECT_FALSE(ready());
  screen().close();
  t.step();
  // One frame after the close the new ad is still loading; a latency later it is ready.
  EXPECT_FALSE(ready());
  t.stepSeconds(0.2);
  EXPECT_TRUE(ready());
}

TEST_P(Retries, AFailedDisplayIsFollowedByAnotherAtOnce) {
  sdk::SdkSettings settings = quickSettings();
  formatOf(settings).displayFails = true;
  startReady(settings);
  GetParam().show(*service);
  EXPECT_FALSE(screen().overlayOpen());
  // Two frames let the failure be reported and the new request go out before its latency is
  // counted. The setting still makes displays fail, but loads succeed, so an ad becomes ready.
  t.step(2);
  t.stepSeconds(0.2);
  EXPECT_TRUE(ready());
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of Format.
INSTANTIATE_TEST_SUITE_P(
    Formats, Retries,
    ::testing::Values(Format{"Interstitial", &sdk::SdkSettings::Mediation::interstitial,
                             &mediation::AdMediation::interstitial, "RequestInterstitial",
                             [](game::MediationSdk& s) { s.ShowInterstitial(); },
                             [](game::MediationSdk& s) {
                               return game::AdServices::current().mediation().isInterstitialReady(
                                   s.InterstitialID);
                             }},
                      Format{"Rewarded", &sdk::SdkSettings::Mediation::rewarded,
                             &mediation::AdMediation::rewarded, "RequestRewarded",
                             [](game::MediationSdk& s) { s.ShowRewarded({}, {}); },
                             [](game::MediationSdk& s) { return s.isRewardedAvailable(); }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vigil::test
