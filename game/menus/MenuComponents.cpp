/*
 * Binds each menu component class to the string that stands for it in scene files.
 */
#include "menus/MenuComponents.h"

#include "calendar/DailyReward.h"
#include "calendar/DailyRewards.h"
#include "menus/CoinBalanceText.h"
#include "menus/DailyRewardScript.h"
#include "menus/LevelSelection.h"
#include "menus/Loading.h"
#include "menus/MainMenu.h"
#include "menus/ModeSelection.h"
#include "menus/PrivacyPolicy.h"
#include "scene_io/ComponentRegistry.h"

namespace vigil::game {

// The strings are separate from the C++ names, so renaming a class must leave its string alone or
// scene files that use it no longer match. The calendar classes are registered without their
// namespace.
void MenuComponents::registerComponents(ComponentRegistry& registry) {
  registry.add<Loading>("Loading");
  registry.add<LevelSelection>("LevelSelection");
  registry.add<MainMenu>("MainMenu");
  registry.add<ModeSelection>("ModeSelection");
  registry.add<PrivacyPolicy>("PrivacyPolicy");
  registry.add<DailyRewardScript>("DailyRewardScript");
  registry.add<CoinBalanceText>("CoinBalanceText");
  // The calendar package's classes, which the main menu's calendar panel is built from.
  registry.add<calendar::DailyRewards>("DailyRewards");
  registry.add<calendar::DailyReward>("DailyReward");
}

}  // namespace vigil::game
