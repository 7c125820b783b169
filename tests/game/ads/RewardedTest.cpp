/*
 * Checks what a call of ShowRewarded leads to: the success or fail action passed in, the static
 * completed event, and the request for the next ad. The fixture records all three callbacks in one
 * list, so a single comparison covers which ran, how often and in what order. The parameterised
 * test varies how long the ad is watched and how the network reports the reward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsFixture.h"

namespace vigil::test {
namespace {

using game::MediationSdk;

// What one call of ShowRewarded led to, in order.
struct Outcome {
  std::vector<std::string> calls;
};

class Rewarded : public AdsFixture {
 protected:
  void show() {
    service->ShowRewarded([this] { outcome.calls.push_back("success"); },
                          [this] { outcome.calls.push_back("fail"); });
  }
  // The event is static and outlives the test, while its listener holds a pointer to this fixture,
  // so it has to be removed here.
  void TearDown() override { MediationSdk::OnRewardedVideoCompletedEvent.unsubscribe(listener); }
  void listen() {
    listener = MediationSdk::OnRewardedVideoCompletedEvent.subscribe(
        [this] { outcome.calls.push_back("completed event"); });
  }

  Outcome outcome;
  // Stays 0 in a test that does not call listen().
  int listener = 0;
};

TEST_F(Rewarded, NotReadyRunsTheFailActionOnceAndShowsNothing) {
  sdk::SdkSettings settings = quickSettings();
  settings.mediation.rewarded.fillRate = 0;
  startReady(settings);
  listen();
  show();
  // Long enough for a retry 3 s after a failed load, so the list also shows that the fail action
  // is not run again later.
  t.stepSeconds(5);
  EXPECT_EQ(outcome.calls, std::vector<std::string>{"fail"});
  EXPECT_EQ(t.log().count("Rewarded Ad Not Ready..."), 1);
  EXPECT_FALSE(t.log().contains("Rewarded Ad Shown..."));
  EXPECT_FALSE(screen().overlayOpen());
}

TEST_F(Rewarded, AFailedDisplayRequestsAnotherAndRunsNoAction) {
  sdk::SdkSettings settings = quickSettings();
  settings.mediation.rewarded.displayFails = true;
  startReady(settings);
  show();
  EXPECT_TRUE(t.log().contains("Rewarded Ad Shown..."));
  // The failed display has used up the loaded ad.
  EXPECT_FALSE(service->isRewardedAvailable());
  t.step(2);
  // A new ad is on its way at once: it is ready a load's latency later.
  t.stepSeconds(0.2);
  EXPECT_TRUE(service->isRewardedAvailable());
  // A display failure after the ad was ready is neither a success nor a fail for the caller.
  EXPECT_TRUE(outcome.calls.empty());
}

struct ViewCase {
  const char* name;
  bool duplicate;   // the network reports the reward twice
  bool afterClose;  // the network reports it after the close
  // 2.5 reaches the 2 s set by quickSettings() and pays; 1.5 falls short, whatever the network
  // reports later.
  double watched;   // seconds before the close; the reward takes 2
  std::vector<std::string> calls;
};

void PrintTo(const ViewCase& c, std::ostream* os) {
  *os << c.name;
}

// Takes the recording from Rewarded and adds the parameter, so the plain tests above run once
// each.
class RewardedView : public Rewarded, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(RewardedView, PaysOnceAndOnlyWhenWatchedToTheEnd) {
  const ViewCase& c = GetParam();
  sdk::SdkSettings settings = quickSettings();
  settings.mediation.duplicateReward = c.duplicate;
  settings.mediation.rewardAfterClose = c.afterClose;
  startReady(settings);
  listen();
  show();
  ASSERT_TRUE(screen().overlayOpen());
  t.stepSeconds(c.watched);
  screen().close();
  // Leaves time for a reward reported after the close and for the next ad's 0.2 s load.
  t.stepSeconds(1);
  EXPECT_EQ(outcome.calls, c.calls);
  // Closing asks for the next rewarded ad.
  EXPECT_TRUE(service->isRewardedAvailable());
}

// The two flags are tried alone and together for a full view, and together for an early close,
// where the expected list stays empty.
INSTANTIATE_TEST_SUITE_P(
    Views, RewardedView,
    ::testing::Values(
        ViewCase{"Watched", false, false, 2.5, {"success", "completed event"}},
        ViewCase{"ClosedBeforeTheEnd", false, false, 1.5, {}},
        ViewCase{"ReportedTwice", true, false, 2.5, {"success", "completed event"}},
        ViewCase{"ReportedAfterTheClose", false, true, 2.5, {"success", "completed event"}},
        ViewCase{"ReportedTwiceAfterTheClose", true, true, 2.5, {"success", "completed event"}},
        ViewCase{"ClosedEarlyWithALateNetwork", true, true, 1.5, {}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vigil::test
