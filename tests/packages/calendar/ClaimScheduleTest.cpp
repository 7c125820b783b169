/*
 * Checks which day of a reward calendar can be claimed at a given time, and the text form in which
 * times are saved. Everything is measured from one fixed noon, so the real clock plays no part.
 */
#include <gtest/gtest.h>

#include <optional>

#include "calendar/ClaimSchedule.h"
#include "calendar/TimeText.h"

namespace vigil::test {
namespace {

using namespace std::chrono;
using calendar::ClaimSchedule;
using calendar::TimePoint;
using calendar::TimeText;

const TimePoint noon = sys_days(year{2025} / 3 / 14) + hours{12};

// The next day opens exactly 24 hours after the last claim and stays open until just before 48
// hours; from then on the run starts again at day 1. Without a saved time no day can count as
// missed, so day 3 leads to day 4.
TEST(ClaimSchedule, FollowsTheDayRules) {
  struct Case {
    const char* what;
    int lastDay;
    std::optional<seconds> sinceLastClaim;  // nothing: no time of the last claim
    int claimable;
    int claimedThrough;
  };
  const Case cases[] = {
      {"first run", 0, std::nullopt, 1, 0},
      {"just claimed", 3, seconds{0}, 0, 3},
      {"a second before the next day", 3, hours{24} - seconds{1}, 0, 3},
      {"exactly a day later", 3, hours{24}, 4, 3},
      {"a second before the day is missed", 3, hours{48} - seconds{1}, 4, 3},
      {"a day missed", 3, hours{48}, 1, 0},
      {"weeks away", 5, hours{24 * 30}, 1, 0},
      {"after the last day", 7, hours{25}, 1, 0},
      {"the last day waits", 7, hours{2}, 0, 7},
      {"no time saved, day 3 taken", 3, std::nullopt, 4, 3},
      {"a claim time in the future", 2, -hours{5}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A negative age puts the last claim after noon: -5 hours means 17:00 today, so the next claim
    // is due at 17:00 tomorrow.
    const std::optional<TimePoint> last =
        c.sinceLastClaim ? std::optional(noon - *c.sinceLastClaim) : std::nullopt;
    const auto s = ClaimSchedule::at(7, c.lastDay, last, noon);
    EXPECT_EQ(s.claimable, c.claimable);
    EXPECT_EQ(s.claimedThrough, c.claimedThrough);
    EXPECT_EQ(s.nextAt.has_value(), c.claimable == 0);
    if (s.nextAt) {
      // Reading the last claim is valid because each row with nothing to claim has one.
      EXPECT_EQ(*s.nextAt, *last + hours{24});
    }
  }
}

TEST(ClaimSchedule, ACalendarWithoutDaysHasNothingToClaim) {
  EXPECT_EQ(ClaimSchedule::at(0, 0, std::nullopt, noon).claimable, 0);
}

TEST(TimeText, WritesUtcAndReadsItBack) {
  EXPECT_EQ(TimeText::format(noon + minutes{5} + seconds{9}), "2025-03-14T12:05:09Z");
  for (const TimePoint t :
       {noon, TimePoint{}, sys_days(year{2028} / 2 / 29) + hours{23} + minutes{59} + seconds{59}}) {
    EXPECT_EQ(TimeText::parse(TimeText::format(t)), t) << TimeText::format(t);
  }
}

TEST(TimeText, RefusesAnythingElse) {
  // Some texts have the wrong shape, others the right shape with an impossible value, such as 30
  // February or hour 24. "20x5" and "-025" keep the right length, so a check of length and
  // separators would not refuse them.
  for (const char* bad : {"", "garbage", "2025-03-14 12:00:00Z", "2025-03-14T12:00:00",
                          "2025-03-14T12:00:00+01", "2025-02-30T12:00:00Z", "2025-13-01T00:00:00Z",
                          "2025-03-14T24:00:00Z", "2025-03-14T12:60:00Z", "2025-03-14T12:00:61Z",
                          "20x5-03-14T12:00:00Z", "-025-03-14T12:00:00Z", "1741953600"}) {
    EXPECT_FALSE(TimeText::parse(bad)) << bad;
  }
}

}  // namespace
}  // namespace vigil::test
