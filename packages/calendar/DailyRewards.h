#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/ClaimEvent.h"
#include "calendar/ClaimSchedule.h"
#include "calendar/Clock.h"
#include "calendar/DailyReward.h"
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "math/Color.h"

namespace vigil {
class Button;
class ClassBuilder;
class Text;
}  // namespace vigil

namespace vigil::calendar {

// The daily reward calendar: days claimed one after another (ClaimSchedule), its panel with
// the days' cards and the claim button, and a badge that shows while a day can be claimed. Its
// state lives in the preference store under "LastRewardTime" (the moment of the last claim,
// TimeText) and "LastReward" (the last claimed day). The first live calendar is the shared
// instance. A claim is announced through onClaimPrize before it is stored; what a day pays is
// up to the listeners.
class DailyRewards : public Component {
 public:
  static constexpr const char* lastRewardTimeKey = "LastRewardTime";
  static constexpr const char* lastRewardKey = "LastReward";

  static void reflect(ClassBuilder& c);

  // The shared calendar; null while none is live.
  static DailyRewards* instance();
  static ClaimEvent onClaimPrize;
  // The clock every calendar reads; null goes back to the system clock.
  static void useClock(std::shared_ptr<const Clock> clock);
  static const Clock& clock();

  // The days, in order.
  std::vector<Ref<DailyReward>> rewards;
  Ref<GameObject> panel;
  Ref<Button> claimButton;
  Ref<Text> claimLabel;
  Ref<Text> statusText;
  Ref<GameObject> readyBadge;
  Color readyColor{0.16f, 0.42f, 0.85f, 1};
  Color takenColor{0.16f, 0.36f, 0.24f, 1};
  Color comingColor{0.11f, 0.14f, 0.22f, 1};

  void awake() override;
  void update() override;
  void onDestroy() override;

  // Buttons.
  void OpenPanel();
  void ClosePanel();
  void ClaimPrize();

  // The record of `day` (from 1): the day-th entry of the list; null outside it.
  const DailyReward* GetReward(int day) const;
  int dayCount() const { return static_cast<int>(rewards.size()); }
  ClaimState state() const;

 private:
  void readSaved();
  void refresh();

  static Ref<DailyRewards> instance_;
  int lastDay_ = 0;
  std::optional<TimePoint> lastTime_;
};

}  // namespace vigil::calendar
