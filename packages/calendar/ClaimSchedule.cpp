/*
 * Works out which calendar day can be claimed from the last claim and the current time, without
 * storing anything.
 */
#include "calendar/ClaimSchedule.h"

namespace vigil::calendar {
namespace {

// With 7 days, a last day of 3 gives day 4 claimable and 1 to 3 taken; a last day of 7 wraps to
// day 1 with none taken.
ClaimState open(int days, int lastDay) {
  ClaimState s;
  s.claimable = lastDay >= days ? 1 : lastDay + 1;
  s.claimedThrough = s.claimable == 1 ? 0 : lastDay;
  return s;
}

}  // namespace

ClaimState ClaimSchedule::at(int days, int lastDay, std::optional<TimePoint> lastTime,
                             TimePoint now) {
  if (days <= 0) return {};
  if (!lastTime) return open(days, lastDay);
  const auto elapsed = now - *lastTime;
  // The longer limit is tested first, since 50 hours also passes the 24-hour test and would
  // continue the run. Exactly 48 hours already restarts it. A last claim in the future gives a
  // negative span and ends up waiting.
  if (elapsed >= missedAfter) return open(days, 0);
  if (elapsed >= nextDayAfter) return open(days, lastDay);
  ClaimState waiting;
  waiting.claimedThrough = lastDay;
  waiting.nextAt = *lastTime + nextDayAfter;
  return waiting;
}

}  // namespace vigil::calendar
