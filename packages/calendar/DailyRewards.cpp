/*
 * Runs the daily reward panel from two saved values, the last claimed day and the time of that
 * claim. awake() reads them once into lastDay_ and lastTime_; from then on state() combines them
 * with the clock through ClaimSchedule, and refresh() draws the result every frame. ClaimPrize()
 * is the step that moves the state on: it tells the listeners, updates both members, saves them
 * and redraws. One calendar at a time holds the shared instance, while the clock and the claim
 * event are common to all.
 */
#include "calendar/DailyRewards.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/Application.h"
#include "calendar/SystemClock.h"
#include "calendar/TimeText.h"
#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace vigil::calendar {
namespace {

// A static inside the function is built on first use, so the slot is ready even if another static
// object's constructor sets the clock.
std::shared_ptr<const Clock>& clockSlot() {
  static std::shared_ptr<const Clock> slot;
  return slot;
}

// Saved text is shown in a log line only up to this length.
std::string quoted(const std::string& text) {
  constexpr size_t shown = 40;
  return "\"" + (text.size() > shown ? text.substr(0, shown) + "..." : text) + "\"";
}

// Hours are not wrapped into days: 90061 seconds gives "25:01:01". A negative span shows as
// "00:00:00".
std::string countdown(std::chrono::seconds left) {
  const auto total = std::max<long long>(0, left.count());
  std::array<char, 32> out{};
  std::snprintf(out.data(), out.size(), "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                total % 60);
  return out.data();
}

void setText(const Ref<Text>& text, std::string value) {
  if (text) text->setText(std::move(value));
}

}  // namespace

ClaimEvent DailyRewards::onClaimPrize;
Ref<DailyRewards> DailyRewards::instance_;

void DailyRewards::reflect(ClassBuilder& c) {
  c.field("rewards", &DailyRewards::rewards)
      .field("panel", &DailyRewards::panel)
      .field("claimButton", &DailyRewards::claimButton)
      .field("claimLabel", &DailyRewards::claimLabel)
      .field("statusText", &DailyRewards::statusText)
      .field("readyBadge", &DailyRewards::readyBadge)
      .field("readyColor", &DailyRewards::readyColor)
      .field("takenColor", &DailyRewards::takenColor)
      .field("comingColor", &DailyRewards::comingColor)
      .method("OpenPanel", &DailyRewards::OpenPanel)
      .method("ClosePanel", &DailyRewards::ClosePanel)
      .method("ClaimPrize", &DailyRewards::ClaimPrize);
}

DailyRewards* DailyRewards::instance() {
  return instance_.get();
}

void DailyRewards::useClock(std::shared_ptr<const Clock> clock) {
  clockSlot() = std::move(clock);
}

// The reference holds only until the next useClock(), which may release the clock behind it, so
// callers should not keep it.
const Clock& DailyRewards::clock() {
  static const SystemClock system;
  const auto& chosen = clockSlot();
  return chosen ? *chosen : system;
}

void DailyRewards::awake() {
  if (instance_ && instance_.get() != this) {
    Log::warning("daily rewards: '" + gameObject().path() +
                 "' is a second calendar and stays switched off");
    // Returning here leaves the duplicate without saved state, so it must not go on to draw or
    // claim.
    setEnabled(false);
    return;
  }
  instance_ = this;
  // Must come before refresh(), which draws from the two members filled here.
  readSaved();
  refresh();
}

void DailyRewards::onDestroy() {
  // The check keeps a duplicate's destruction from clearing the calendar that is still live.
  if (instance_.get() == this) instance_ = nullptr;
}

void DailyRewards::update() {
  // Redrawing each frame moves the countdown and opens the next day once its time comes, with no
  // timer to set.
  refresh();
}

void DailyRewards::readSaved() {
  // The saved state is outside input: a value that cannot be meant is reported once and read
  // as the friendliest thing it could have been; nothing is written back until the next claim.
  const Preferences& prefs = Application::preferences();
  lastDay_ = 0;
  if (prefs.hasKey(lastRewardKey)) {
    const int day = prefs.getInt(lastRewardKey, -1);
    // A value of another type yields the fallback, so two reads with different fallbacks disagree:
    // -1 against -2. A stored 3 gives 3 both times, and a stored -1 also agrees but then fails the
    // range check.
    const bool isInt = day == prefs.getInt(lastRewardKey, -2);
    // The upper limit follows the current list, so a saved day 7 is rejected once the calendar has
    // only 5 days.
    if (isInt && day >= 0 && day <= dayCount()) {
      lastDay_ = day;
    } else {
      Log::error(std::string("daily rewards: saved \"") + lastRewardKey +
                 "\" is not a day from 0 to " + std::to_string(dayCount()) + " (got " +
                 (isInt ? std::to_string(day) : "a value of another type") +
                 "); the calendar starts again at day 1");
    }
  }
  lastTime_.reset();
  if (prefs.hasKey(lastRewardTimeKey)) {
    const std::string text = prefs.getString(lastRewardTimeKey, "");
    lastTime_ = TimeText::parse(text);
    if (!lastTime_) {
      Log::error(std::string("daily rewards: saved \"") + lastRewardTimeKey +
                 "\" is not a time like 2025-03-14T09:26:53Z (got " +
                 (text.empty() ? std::string("an empty or non-text value") : quoted(text)) +
                 "); the next day can be claimed now");
    }
  }
}

ClaimState DailyRewards::state() const {
  return ClaimSchedule::at(dayCount(), lastDay_, lastTime_, clock().now());
}

// Null can also mean an empty entry inside the range, so callers have to check the result even for
// a valid day.
const DailyReward* DailyRewards::GetReward(int day) const {
  if (day < 1 || day > dayCount()) return nullptr;
  return rewards[static_cast<size_t>(day - 1)].get();
}

void DailyRewards::OpenPanel() {
  // Drawn before the panel appears, so it does not open with old contents.
  refresh();
  if (panel) panel->setActive(true);
}

void DailyRewards::ClosePanel() {
  if (panel) panel->setActive(false);
}

void DailyRewards::ClaimPrize() {
  const ClaimState now = state();
  // Checked here as well as on the button, because the method can be called without it.
  if (now.claimable == 0) return;
  // Taken before the listeners run, so the time they need does not shift the next opening.
  const TimePoint at = clock().now();
  // Listeners run while the old state still stands, so state() called from one still shows this
  // day as claimable. If a listener throws, nothing below runs and the day stays unclaimed.
  onClaimPrize.raise(now.claimable);
  lastDay_ = now.claimable;
  lastTime_ = at;
  Preferences& prefs = Application::preferences();
  // Day and time belong together: a new day saved with the old time could open the following day
  // too early.
  prefs.setInt(lastRewardKey, lastDay_);
  prefs.setString(lastRewardTimeKey, TimeText::format(at));
  prefs.save();
  Log::info("daily rewards: day " + std::to_string(lastDay_) + " claimed");
  refresh();
}

void DailyRewards::refresh() {
  const ClaimState now = state();
  for (int day = 1; day <= dayCount(); ++day) {
    const DailyReward* reward = GetReward(day);
    if (!reward) continue;
    // With 7 days and day 3 claimed last, 1 to 3 are Taken. Day 4 is Ready once open; while
    // waiting, claimable is 0 and matches no card, so 4 to 7 are Coming.
    if (day <= now.claimedThrough) {
      reward->show(day, DayState::Taken, takenColor);
    } else if (day == now.claimable) {
      reward->show(day, DayState::Ready, readyColor);
    } else {
      reward->show(day, DayState::Coming, comingColor);
    }
  }
  if (claimButton) claimButton->setInteractable(now.claimable > 0);
  setText(claimLabel, now.claimable > 0 ? "CLAIM" : "CLAIMED");
  if (now.claimable > 0) {
    setText(statusText, "Your day " + std::to_string(now.claimable) + " reward is ready!");
  } else if (now.nextAt) {
    // The clock is read again after state(), so it may already have passed nextAt; countdown()
    // then shows zero.
    setText(statusText, "Next reward in " + countdown(*now.nextAt - clock().now()));
  }
  if (readyBadge) readyBadge->setActive(now.claimable > 0);
}

}  // namespace vigil::calendar
