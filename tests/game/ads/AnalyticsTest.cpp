/*
 * Checks which events the game's analytics calls write, by reading back the file that the
 * analytics SDK writes them to. The fixture installs the ad services and initialises analytics
 * without loading a scene, then each test makes its calls and compares the parsed lines with
 * expected JSON. The initialisation event and the times are dropped first, so that the comparison
 * can be exact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/Analytics.h"
#include "state/GameConstants.h"

namespace vigil::test {
namespace {

using game::Analytics;
using game::GameConstants;

class AnalyticsEvents : public AdsFixture {
 protected:
  void SetUp() override {
    game::AdServices::install(t.app(), quickSettings());
    Analytics::initialize(false);
  }
  // What went to the analytics SDK after its initialisation, without the times.
  std::vector<nlohmann::ordered_json> sent() {
    // The file is read anew on each call, so the result holds all events of the test so far and
    // not just the latest.
    auto events = eventsIn(services().analytics().file());
    // The first entry is the one written by the initialisation in SetUp, which therefore has to
    // run before this.
    events.erase(events.begin());
    for (auto& e : events) e.erase("time_ms");
    return events;
  }
  static nlohmann::ordered_json progression(const std::string& name, int score) {
    // The list of name and "LevelNO" becomes a JSON array, because nlohmann::json makes an object
    // only from a list whose elements are all pairs starting with a string. The outer list is such
    // a list.
    return {{"event", "progression"},
            {"status", "start"},
            {"progression", {name, "LevelNO"}},
            {"score", score}};
  }
  static nlohmann::ordered_json design(const std::string& id) {
    return {{"event", "design"}, {"id", id}};
  }
};

TEST_F(AnalyticsEvents, LevelMomentsSendAProgressionAndADesignEventPerMode) {
  struct Case {
    int mode;
    std::function<void(int)> log;
    const char* name;  // empty: nothing is sent
  };
  for (const Case& c : {
           // Modes 1 and 2 have names of their own; 0 and 3 lie just outside that range and must
           // send nothing.
           Case{1, Analytics::LogLevelStart, "LevelStartCarMode"},
           Case{2, Analytics::LogLevelStart, "LevelStartBikeMode"},
           Case{1, Analytics::LogLevelComplete, "LevelCompleteCarMode"},
           Case{2, Analytics::LogLevelComplete, "LevelCompleteBikeMode"},
           Case{1, Analytics::LogLevelFail, "LevelFailCarMode"},
           Case{2, Analytics::LogLevelFail, "LevelFailBikeMode"},
           Case{0, Analytics::LogLevelFail, ""},
           Case{3, Analytics::LogLevelStart, ""},
       }) {
    // Events pile up over the loop, so the count before the call marks where this case's own
    // events begin.
    const size_t before = sent().size();
    GameConstants::activeMode = c.mode;
    c.log(5);
    const auto events = sent();
    const std::vector<nlohmann::ordered_json> added(events.begin() + static_cast<long>(before),
                                                    events.end());
    const std::string name = c.name;
    // Mode 1 with a start at level 5 expects a progression LevelStartCarMode with score 5, then
    // the design event LevelStartCarMode:LevelNO:5.
    const std::vector<nlohmann::ordered_json> expected =
        name.empty() ? std::vector<nlohmann::ordered_json>{}
                     : std::vector{progression(name, 5), design(name + ":LevelNO:5")};
    EXPECT_EQ(added, expected) << "mode " << c.mode << " " << name;
  }
}

TEST_F(AnalyticsEvents, OtherEventsCarryTheirIdentifiers) {
  // The parts are joined with colons and the number is written in its short form: 1 stays "1" and
  // 2.5f becomes "2.5".
  Analytics::LogEvent("GameExitted", "MainMenu", 1);
  Analytics::LogEvent("Score", "Best", 2.5f);
  Analytics::LogScreen("Shop");
  // The number comes out as the placement, and as a string: 4 is expected as "4".
  Analytics::rewardGivenToUser("RewardedVideo:2xCoins", 4);
  Analytics::rewardedVideoFailed("RewardedVideo:SkipLevel", 7);
  Analytics::GameOver();
  const std::vector<nlohmann::ordered_json> expected = {
      design("GameExitted:MainMenu:1"),
      design("Score:Best:2.5"),
      design("screenName:Shop"),
      {{"event", "ad"},
       {"action", "reward_received"},
       {"type", "rewarded_video"},
       {"sdk", "RewardedVideo:2xCoins"},
       {"placement", "4"}},
      {{"event", "ad"},
       {"action", "failed_show"},
       {"type", "rewarded_video"},
       {"sdk", "RewardedVideo:SkipLevel"},
       {"placement", "7"}},
      {{"event", "end_session"}},
  };
  // Comparing the full list also checks the order and that no call sent an extra event.
  EXPECT_EQ(sent(), expected);
}

}  // namespace
}  // namespace vigil::test
