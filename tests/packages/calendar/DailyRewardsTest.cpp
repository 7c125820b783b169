/*
 * Runs the daily rewards calendar in a headless app on a clock the test moves, and checks its
 * cards, claims, saved state and log messages. Each load builds a new scene with a fresh calendar,
 * so what one calendar knows of the last comes from the preference store. After moving the clock a
 * case steps a frame or loads again before it looks at the cards, so that the calendar can take in
 * the new time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestApp.h"
#include "calendar/DailyRewards.h"
#include "calendar/ManualClock.h"
#include "calendar/TimeText.h"
#include "core/Engine.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace vigil::test {
namespace {

using namespace std::chrono;
using calendar::DailyReward;
using calendar::DailyRewards;

const calendar::TimePoint start = sys_days(year{2025} / 3 / 14) + hours{9};

// A calendar of seven days paying 10, 20, ... 70, with its panel, claim button, status line and
// badge, on a clock the test moves.
class Calendar : public ::testing::Test {
 protected:
  // The clock is set on the class, not on one calendar, so it has to be in place before the first
  // load and be taken off afterwards, or it would carry over into later tests.
  void SetUp() override { DailyRewards::useClock(clock); }
  void TearDown() override { DailyRewards::useClock(nullptr); }

  void load() {
    // The counter gives each load within a case its own scene name: Calendar1, then Calendar2.
    t.loadScene("Calendar" + std::to_string(++loads), [this](Scene& scene) {
      GameObject& root = scene.createObject("Calendar");
      auto& made = root.addComponent<DailyRewards>();
      GameObject& panel = scene.createObject("Panel", &root);
      panel.setActive(false);
      made.panel = &panel;
      made.claimButton = &scene.createObject("Claim", &panel).addComponent<Button>();
      made.claimLabel = &made.claimButton->gameObject().addComponent<Text>();
      made.statusText = &scene.createObject("Status", &panel).addComponent<Text>();
      made.readyBadge = &scene.createObject("Badge", &root);
      for (int day = 1; day <= 7; ++day) {
        GameObject& card = scene.createObject("Day" + std::to_string(day), &panel);
        auto& reward = card.addComponent<DailyReward>();
        reward.reward = 10 * day;
        reward.card = &card.addComponent<Image>();
        reward.takenMark = &scene.createObject("Taken", &card);
        reward.comingCover = &scene.createObject("Coming", &card);
        // Added in day order, because cards are later fetched by day number, counted from 1.
        made.rewards.emplace_back(&reward);
      }
    });
    // Fetched anew after each load, since the pointer from the load before belongs to the previous
    // scene's calendar.
    calendar = DailyRewards::instance();
    ASSERT_NE(calendar, nullptr);
  }

  // Which cards show as taken, as "T", "R" (ready) or "-" (to come), day 1 first.
  std::string cards() const {
    std::string out;
    for (int day = 1; day <= calendar->dayCount(); ++day) {
      const DailyReward& r = *calendar->GetReward(day);
      // The taken mark is looked at first, and a card with neither mark nor cover counts as ready.
      // With day 1 taken and day 2 open the text is "TR-----".
      out += r.takenMark->activeSelf() ? 'T' : r.comingCover->activeSelf() ? '-' : 'R';
    }
    return out;
  }
  // True needs both the button and the badge, so false may mean that just one is off. That is why
  // the first case also checks the button alone.
  bool claimOffered() const {
    return calendar->claimButton->interactable() && calendar->readyBadge->activeSelf();
  }

  std::shared_ptr<calendar::ManualClock> clock = std::make_shared<calendar::ManualClock>(start);
  TestApp t{TestApp::headlessOptions(0.1)};
  DailyRewards* calendar = nullptr;
  int loads = 0;
};

TEST_F(Calendar, AClaimIsAnnouncedBeforeItIsStoredAndThenSaved) {
  load();
  EXPECT_EQ(cards(), "R------");
  EXPECT_TRUE(claimOffered());
  std::vector<int> claimed;
  // Starts as true so that the check below fails if the handler never runs.
  bool storedWhenAnnounced = true;
  const int id = DailyRewards::onClaimPrize.subscribe([&](int day) {
    claimed.push_back(day);
    storedWhenAnnounced = t.prefs().hasKey(DailyRewards::lastRewardKey) ||
                          t.prefs().hasKey(DailyRewards::lastRewardTimeKey);
  });
  calendar->ClaimPrize();
  EXPECT_EQ(claimed, std::vector<int>{1});
  EXPECT_FALSE(storedWhenAnnounced);
  // A second store is opened on the file, so these checks need the claim to be on disk and not
  // just in memory.
  Preferences saved(t.app().paths().data / "progress.db");
  EXPECT_EQ(saved.getInt(DailyRewards::lastRewardKey), 1);
  EXPECT_EQ(saved.getString(DailyRewards::lastRewardTimeKey), "2025-03-14T09:00:00Z");

  // Once a day: a second claim the same day announces nothing.
  clock->advance(hours{23});
  t.step();
  calendar->ClaimPrize();
  EXPECT_EQ(claimed.size(), 1u);
  EXPECT_EQ(cards(), "T------");
  EXPECT_FALSE(claimOffered());
  EXPECT_FALSE(calendar->claimButton->interactable());
  // The claim was made at 09:00 and 23 of the 24 hours have passed, which leaves one.
  EXPECT_EQ(calendar->statusText->text(), "Next reward in 01:00:00");
  // The event is static and the handler refers to locals of this case, so it must be removed
  // before they go out of scope.
  DailyRewards::onClaimPrize.unsubscribe(id);
}

TEST_F(Calendar, DaysFollowOneAnotherAcrossRunsAndAMissedDayStartsAgain) {
  load();
  calendar->ClaimPrize();
  // The claim lives in the store: a new calendar (the next visit to the menu) knows it.
  clock->advance(hours{24});
  load();
  EXPECT_EQ(cards(), "TR-----");
  calendar->ClaimPrize();
  // Thirty hours is past the 24 needed and short of the 48 that break the run, so day 3 is on
  // offer.
  clock->advance(hours{30});
  load();
  EXPECT_EQ(cards(), "TTR----");
  EXPECT_EQ(calendar->statusText->text(), "Your day 3 reward is ready!");
  clock->advance(hours{18});  // 48 hours after the last claim
  t.step();
  // No new load is needed: the calendar already on screen notices the missed day on its next
  // frame.
  EXPECT_EQ(cards(), "R------");
  EXPECT_EQ(calendar->state().claimable, 1);
}

TEST_F(Calendar, AfterTheLastDayTheCalendarBeginsAgain) {
  // Puts a finished run straight into the store before the load, in place of claiming seven days
  // one by one.
  t.prefs().setInt(DailyRewards::lastRewardKey, 7);
  t.prefs().setString(DailyRewards::lastRewardTimeKey, calendar::TimeText::format(start));
  clock->advance(hours{2});
  load();
  EXPECT_EQ(cards(), "TTTTTTT");
  clock->advance(hours{22});
  // 2 and 22 hours make the full 24, and as there is no day 8 the cards are cleared and day 1 is
  // offered.
  t.step();
  EXPECT_EQ(cards(), "R------");
}

TEST_F(Calendar, UnreadableSavedStateIsReportedOnceAndLosesNothingElse) {
  struct Case {
    const char* what;
    std::function<void(Preferences&)> save;
    const char* message;
    int claimable;
  };
  // A bad time counts as no time, so the run goes on: saved day 3 offers 4, and day 2 offers 3. A
  // bad day counts as nothing claimed and offers day 1, even beside a readable time.
  const Case cases[] = {
      {"a time that is no time",
       [](Preferences& p) {
         p.setInt(DailyRewards::lastRewardKey, 3);
         p.setString(DailyRewards::lastRewardTimeKey, "yesterday");
       },
       "saved \"LastRewardTime\" is not a time like 2025-03-14T09:26:53Z (got \"yesterday\")", 4},
      {"a time of another type",
       [](Preferences& p) {
         p.setInt(DailyRewards::lastRewardKey, 2);
         p.setFloat(DailyRewards::lastRewardTimeKey, 1.5f);
       },
       "saved \"LastRewardTime\" is not a time like 2025-03-14T09:26:53Z (got an empty or "
       "non-text value)",
       3},
      {"a day past the calendar",
       [](Preferences& p) {
         p.setInt(DailyRewards::lastRewardKey, 12);
         p.setString(DailyRewards::lastRewardTimeKey, "2025-03-13T09:00:00Z");
       },
       "saved \"LastReward\" is not a day from 0 to 7 (got 12)", 1},
      {"a day of another type",
       [](Preferences& p) { p.setString(DailyRewards::lastRewardKey, "three"); },
       "saved \"LastReward\" is not a day from 0 to 7 (got a value of another type)", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    t.prefs().deleteAll();
    // An unrelated value, there to show that bad reward data does not cost the player the rest of
    // the store.
    t.prefs().setFloat("currency", 750);
    c.save(t.prefs());
    t.prefs().save();
    // Cleared for each row, so the counts below cover this load alone.
    t.log().clear();
    load();
    EXPECT_EQ(t.log().count(c.message), 1);
    // Counts the opening words the messages share, so a second complaint of another kind would
    // fail here even though the count above still held.
    EXPECT_EQ(t.log().count("daily rewards: saved"), 1);
    EXPECT_EQ(calendar->state().claimable, c.claimable);
    // Nothing is written back, and the rest of the store is as it was.
    Preferences saved(t.app().paths().data / "progress.db");
    EXPECT_FLOAT_EQ(saved.getFloat("currency"), 750);
    EXPECT_TRUE(saved.hasKey(DailyRewards::lastRewardKey));
  }
}

}  // namespace
}  // namespace vigil::test
