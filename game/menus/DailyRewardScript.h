#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class Text;
}  // namespace vigil

namespace vigil::game {

// Pays a claimed day of the daily reward calendar into the coin balance, as coins whatever the
// day's unit says, and saves at once. Listens only while enabled.
class DailyRewardScript : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<Text> cash;

  void onEnable() override;
  void onDisable() override;

  void OnClaimPrizeDailyRewards(int day);

 private:
  int subscription_ = 0;
};

}  // namespace vigil::game
