#pragma once

#include <chrono>
#include <optional>

#include "calendar/Clock.h"

namespace vigil::calendar {

// Where a player stands in a calendar of `days` days that are claimed one after another.
struct ClaimState {
  int claimable = 0;                // the day that can be claimed now (from 1), 0 while none can
  int claimedThrough = 0;           // days 1 to this one count as taken in the current run of days
  std::optional<TimePoint> nextAt;  // while none can be claimed: when the next day opens
};

// The calendar's rules. The next day opens 24 hours after the last claim; a claim missed for a
// whole day (48 hours after the last one) starts again at day 1, and so does the day after the
// last. Without a time of the last claim, the day after the last claimed one is open at once.
struct ClaimSchedule {
  static constexpr std::chrono::hours nextDayAfter{24};
  static constexpr std::chrono::hours missedAfter{48};

  // `lastDay` is the last claimed day, 0 for none, at most `days`.
  static ClaimState at(int days, int lastDay, std::optional<TimePoint> lastTime, TimePoint now);
};

}  // namespace vigil::calendar
