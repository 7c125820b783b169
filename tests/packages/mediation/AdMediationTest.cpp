/*
 * Takes the ad SDK through initialising, loading, showing and rewarding on a clock that only the
 * test moves. The fixture subscribes to the notifications and writes them into one journal, so
 * that tests can compare their order as well as their presence. Time moves through at(), which
 * updates the ad screen before polling the SDK. An ad has to be loaded before it can be shown, and
 * nothing loads before initialising is done.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/Log.h"
#include "mediation/AdMediation.h"

namespace vigil::mediation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An SDK on a clock the test moves, with every notification of the formats written down as
// "format.notification".
class Mediation : public ::testing::Test {
 protected:
  // Short round latencies keep the times in the tests easy to follow: ready at 1, a load started
  // then done at 1.5, a reward after 3 s of watching.
  static sdk::SdkSettings::Mediation quick() {
    sdk::SdkSettings::Mediation s;
    s.initLatency = 1;
    s.rewardSeconds = 3;
    for (auto* f : {&s.appOpen, &s.interstitial, &s.rewarded, &s.banner, &s.mrec}) {
      f->loadLatency = 0.5;
    }
    return s;
  }

  // Can be called again within a test to start over with other settings. It replaces the SDK and
  // sets the clock back, but keeps the ad screen and the journal.
  void make(const sdk::SdkSettings::Mediation& settings) {
    now = 0;
    sdk = std::make_unique<AdMediation>(
        settings, screen, [this] { return now; }, 1);
    sdk->onSdkInitialized.subscribe([this] { note("initialized"); });
    for (auto [name, events] :
         {std::pair{"interstitial", &sdk->interstitial}, std::pair{"rewarded", &sdk->rewarded},
          std::pair{"banner", &sdk->banner}, std::pair{"mrec", &sdk->mrec}}) {
      // A structured binding cannot be captured by a lambda before C++20, so the name is copied
      // into a string that each subscriber then holds for itself.
      const std::string n = name;
      events->onAdLoaded.subscribe([this, n](const std::string&, AdInfo) { note(n + ".loaded"); });
      events->onAdLoadFailed.subscribe(
          [this, n](const std::string&, ErrorInfo) { note(n + ".loadFailed"); });
      events->onAdDisplayed.subscribe(
          [this, n](const std::string&, AdInfo) { note(n + ".displayed"); });
      events->onAdDisplayFailed.subscribe(
          [this, n](const std::string&, ErrorInfo, AdInfo) { note(n + ".displayFailed"); });
      events->onAdClicked.subscribe(
          [this, n](const std::string&, AdInfo) { note(n + ".clicked"); });
      events->onAdHidden.subscribe([this, n](const std::string&, AdInfo) { note(n + ".hidden"); });
      events->onAdRevenuePaid.subscribe(
          [this, n](const std::string&, AdInfo info) { note(n + ".paid:" + info.adFormat); });
      events->onAdReceivedReward.subscribe(
          [this, n](const std::string&, Reward, AdInfo) { note(n + ".reward"); });
    }
  }

  // The order matters: the screen must know the new time first, so that a reward or a close
  // falling due is there for the poll to report.
  void at(double time) {
    now = time;
    screen.advance(now);
    sdk->poll();
  }

  // Leaves the SDK initialised at time 1 with an empty journal. Loads requested right after it
  // finish at 1.5.
  void started() {
    sdk->setSdkKey("key");
    sdk->initializeSdk();
    at(1);
    taken();
  }

  // Hands the notes over and empties the journal, so each check sees only what came since the last
  // one.
  std::vector<std::string> taken() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }

  void note(const std::string& what) {
    journal.push_back(what);
    // The extra entry makes any exact comparison of the journal fail if a notification arrives on
    // the test's own thread. That way every such comparison checks the thread too.
    if (std::this_thread::get_id() == mainThread) journal.push_back("(on the main thread)");
  }

  double now = 0;
  sdk::AdScreen screen{-1};
  std::unique_ptr<AdMediation> sdk;
  std::vector<std::string> journal;
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(Mediation, InitialisesAfterItsLatencyOnItsWorkerThread) {
  make(quick());
  sdk->setSdkKey("key");
  sdk->initializeSdk();
  // A second call while the first is under way must not lead to a second notification, neither at
  // 1 nor later.
  sdk->initializeSdk();
  at(0.9);
  EXPECT_FALSE(sdk->isInitialized());
  at(1.0);
  EXPECT_TRUE(sdk->isInitialized());
  EXPECT_THAT(taken(), ElementsAre("initialized"));
  at(5);
  EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(Mediation, StaysSilentWhenToldSoOrWithoutAKey) {
  auto never = quick();
  never.neverInitialises = true;
  make(never);
  sdk->setSdkKey("key");
  sdk->initializeSdk();
  at(100);
  EXPECT_FALSE(sdk->isInitialized());

  make(quick());
  LogCapture log;
  // Without a key the call logs an error and initialising never completes, however long the clock
  // runs.
  sdk->initializeSdk();
  at(100);
  EXPECT_FALSE(sdk->isInitialized());
  EXPECT_TRUE(log.contains(LogLevel::Error, "no SDK key was set"));
  EXPECT_THAT(taken(), IsEmpty());
}

TEST_F(Mediation, LoadsFillOrFailAfterTheirLatencyAndNotBeforeInitialising) {
  auto empty = quick();
  empty.rewarded.fillRate = 0;
  make(empty);
  sdk->loadInterstitial("i");
  // A load requested too early fails on the next poll, without waiting for the load latency.
  at(0);
  EXPECT_THAT(taken(), ElementsAre("interstitial.loadFailed"));

  started();
  sdk->loadInterstitial("i");
  sdk->loadInterstitial("i");  // already loading
  sdk->loadRewardedAd("r");
  at(1.4);
  EXPECT_THAT(taken(), IsEmpty());
  // The loads began at 1 and take 0.5, so nothing may be reported at 1.4.
  at(1.5);
  // The two interstitial requests give one result. A fill rate of zero makes the rewarded load
  // fail after the same wait.
  EXPECT_THAT(taken(), ElementsAre("interstitial.loaded", "rewarded.loadFailed"));
  EXPECT_TRUE(sdk->isInterstitialReady("i"));
  EXPECT_FALSE(sdk->isRewardedAdReady("r"));
  EXPECT_FALSE(sdk->isInterstitialReady("other unit"));
}

TEST_F(Mediation, AShownAdCoversTheScreenUntilClosedAndIsSpent) {
  make(quick());
  started();
  sdk->loadInterstitial("i");
  at(2);
  taken();
  sdk->showInterstitial("i");
  // Showing uses the ad up at once, before the displayed notification has been delivered.
  EXPECT_FALSE(sdk->isInterstitialReady("i"));
  ASSERT_TRUE(screen.overlay());
  EXPECT_EQ(screen.overlay()->format, "interstitial");
  at(2.1);
  EXPECT_THAT(taken(), ElementsAre("interstitial.displayed", "interstitial.paid:interstitial"));
  // This point is far from the close button in the top right corner, so it counts as a click on
  // the ad.
  screen.press({100, 500});
  screen.close();
  at(2.2);
  EXPECT_THAT(taken(), ElementsAre("interstitial.clicked", "interstitial.hidden"));
  // Without a new load there is nothing left to show, and the call ends in a failure notification.
  sdk->showInterstitial("i");
  at(2.3);
  EXPECT_THAT(taken(), ElementsAre("interstitial.displayFailed"));
}

TEST_F(Mediation, DisplayFailuresOpenNothing) {
  auto failing = quick();
  failing.interstitial.displayFails = true;
  make(failing);
  started();
  sdk->loadInterstitial("i");
  at(2);
  taken();
  sdk->showInterstitial("i");
  // The failure is known at the call itself: no overlay opens, although the notification waits for
  // the poll.
  EXPECT_FALSE(screen.overlayOpen());
  at(2.1);
  EXPECT_THAT(taken(), ElementsAre("interstitial.displayFailed"));
}

TEST_F(Mediation, RewardsComeOnlyFromWatchingLongEnough) {
  struct Case {
    const char* name;
    bool duplicate;
    bool afterClose;
    double closeAt;  // the ad opens at 2
    std::vector<std::string> notes;
  };
  for (const Case& c : {
           // The ad opens at 2 and pays out after 3 s, so the reward falls due at 5. Closing at 6
           // earns it, while closing at 4.9 is 0.1 s short.
           Case{"watched", false, false, 6, {"rewarded.reward", "rewarded.hidden"}},
           Case{"closed early", false, false, 4.9, {"rewarded.hidden"}},
           Case{"reported twice",
                true,
                false,
                6,
                {"rewarded.reward", "rewarded.reward", "rewarded.hidden"}},
           Case{"reported after the close", false, true, 6, {"rewarded.hidden", "rewarded.reward"}},
           Case{"closed early with late reports", false, true, 4.9, {"rewarded.hidden"}},
       }) {
    auto s = quick();
    s.duplicateReward = c.duplicate;
    s.rewardAfterClose = c.afterClose;
    make(s);
    started();
    sdk->loadRewardedAd("r");
    at(2);
    sdk->showRewardedAd("r");
    at(2.1);
    EXPECT_THAT(taken(),
                ElementsAre("rewarded.loaded", "rewarded.displayed", "rewarded.paid:rewarded"))
        << c.name;
    // Moving the clock first lets the screen decide whether the reward was earned before the close
    // arrives. The step after the close then delivers the notifications.
    at(c.closeAt);
    screen.close();
    at(c.closeAt + 0.1);
    EXPECT_EQ(taken(), c.notes) << c.name;
  }
}

TEST_F(Mediation, PlacedAdsShowWhereAskedAndPayWhenSeenWithAnAd) {
  auto s = quick();
  s.mrec.fillRate = 0;
  make(s);
  started();
  sdk->createBanner("b", BannerPosition::TopCenter);
  sdk->setBannerBackgroundColor("b", Color::clear());
  sdk->createMRec("m", BannerPosition::BottomLeft);
  at(1.5);
  EXPECT_THAT(taken(), ElementsAre("banner.loaded", "mrec.loadFailed"));
  sdk->showBanner("b");
  sdk->showMRec("m");
  // Both are shown, but only the banner has an ad, so only the banner brings revenue.
  at(1.6);
  EXPECT_THAT(taken(), ElementsAre("banner.paid:banner"));

  // Slots come back in the order they were created, the banner first. Their y grows downwards, so
  // a top of zero is the upper edge.
  const auto slots = screen.slots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].format, "banner");
  EXPECT_FLOAT_EQ(slots[0].rect.center().x, sdk::AdScreen::width / 2);
  EXPECT_FLOAT_EQ(slots[0].rect.min.y, 0);
  EXPECT_EQ(slots[0].background, Color::clear());
  EXPECT_TRUE(slots[0].visible && slots[0].filled);
  EXPECT_EQ(slots[1].format, "mrec");
  EXPECT_FLOAT_EQ(slots[1].rect.min.x, 0);
  EXPECT_FLOAT_EQ(slots[1].rect.max.y, sdk::AdScreen::height);
  // A slot can be visible without an ad in it. The two flags are independent.
  EXPECT_TRUE(slots[1].visible);
  EXPECT_FALSE(slots[1].filled);

  sdk->hideBanner("b");
  EXPECT_FALSE(screen.slots()[0].visible);
  // The SDK tries the empty rectangle again by itself.
  at(1.5 + AdMediation::placedRetrySeconds);
  // The retry takes the usual load latency of 0.5 again, so 0.4 after its start there is no result
  // yet.
  at(1.5 + AdMediation::placedRetrySeconds + 0.4);
  EXPECT_THAT(taken(), IsEmpty());
  at(1.5 + AdMediation::placedRetrySeconds + 0.5);
  EXPECT_THAT(taken(), ElementsAre("mrec.loadFailed"));
}

}  // namespace
}  // namespace vigil::mediation
