/*
 * Joins the reward calendar to the coin balance. Enabling subscribes to claims and disabling
 * unsubscribes with the kept id; a claim looks up its day, adds the reward, updates the text and
 * saves.
 */
#include "menus/DailyRewardScript.h"

#include <string>

#include "app/Application.h"
#include "calendar/DailyRewards.h"
#include "core/ClassBuilder.h"
#include "core/Log.h"
#include "math/Format.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::game {

void DailyRewardScript::reflect(ClassBuilder& c) {
  c.field("cash", &DailyRewardScript::cash)
      .method("OnClaimPrizeDailyRewards", &DailyRewardScript::OnClaimPrizeDailyRewards);
}

void DailyRewardScript::onEnable() {
  // The handler tests this reference before each call instead of relying on a bare pointer.
  const Ref<DailyRewardScript> self(this);
  subscription_ = calendar::DailyRewards::onClaimPrize.subscribe([self](int day) {
    if (self) self->OnClaimPrizeDailyRewards(day);
  });
}

void DailyRewardScript::onDisable() {
  calendar::DailyRewards::onClaimPrize.unsubscribe(subscription_);
  subscription_ = 0;
}

void DailyRewardScript::OnClaimPrizeDailyRewards(int day) {
  const calendar::DailyRewards* rewards = calendar::DailyRewards::instance();
  // A missing calendar and an unknown day both end as null, and so without payment.
  const calendar::DailyReward* reward = rewards ? rewards->GetReward(day) : nullptr;
  if (!reward) {
    Log::warning("daily reward of day " + std::to_string(day) + " not found; nothing paid");
    return;
  }
  Log::info(reward->unit);
  Log::info(std::to_string(reward->reward));
  Preferences& prefs = Application::preferences();
  // A balance of 250 and a reward of 100 store 350; the text then shows this same sum.
  const float balance =
      prefs.getFloat(GameConstants::currency, 0) + static_cast<float>(reward->reward);
  prefs.setFloat(GameConstants::currency, balance);
  if (cash) cash->setText(Format::shortest(balance));
  prefs.save();
}

}  // namespace vigil::game
