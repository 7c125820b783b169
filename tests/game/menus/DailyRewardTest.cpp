/*
 * Drives the daily reward panel through the main menu's buttons and checks the coin balance in
 * three places: the preferences in memory, the text on screen and the saved file. A test clock is
 * moved by whole days to make the next reward due, with a step afterwards so the screen can
 * follow.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "menus/DailyRewardScript.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace vigil::test {
namespace {

using calendar::DailyRewards;
using game::GameConstants;

const char* const claim = "MainCanvas/DailyRewards/Panel/Box/Claim";

class DailyRewardScreen : public MenuFixture {
 protected:
  // Opens the file anew on each call, so it sees only what has been written to disk, not values
  // still held in memory.
  Preferences saved() { return Preferences(t.app().paths().data / "progress.db"); }
  std::string balanceShown() { return component<Text>("MainCanvas/CoinBalance/Amount").text(); }
};

TEST_F(DailyRewardScreen, AClaimedDayIsPaidIntoTheBalanceAndSavedAtOnce) {
  enterMainMenu();
  EXPECT_EQ(balanceShown(), "500");
  EXPECT_TRUE(active("MainCanvas/DailyButton/Badge"));
  press("MainCanvas/DailyButton");
  EXPECT_TRUE(active("MainCanvas/DailyRewards/Panel"));
  // Emptied so that the "Coins" and "100" found below come from the claim and not from opening the
  // menu.
  t.log().clear();
  press(claim);
  EXPECT_FLOAT_EQ(t.prefs().getFloat(GameConstants::currency), 600);
  EXPECT_EQ(balanceShown(), "600");
  EXPECT_FLOAT_EQ(saved().getFloat(GameConstants::currency), 600);
  EXPECT_EQ(saved().getInt(DailyRewards::lastRewardKey), 1);
  EXPECT_TRUE(t.log().contains("Coins"));
  EXPECT_TRUE(t.log().contains("100"));
  EXPECT_FALSE(component<Button>(claim).interactable());
  EXPECT_FALSE(active("MainCanvas/DailyButton/Badge"));

  // The same day the button takes no press; the next day pays day 2.
  EXPECT_FALSE(input.pressButton(claim));
  EXPECT_FLOAT_EQ(t.prefs().getFloat(GameConstants::currency), 600);
  // Day 2 pays 150, taking the balance from 600 to 750.
  clock->advance(std::chrono::hours{24});
  t.step();
  press(claim);
  EXPECT_EQ(balanceShown(), "750");
  EXPECT_EQ(saved().getInt(DailyRewards::lastRewardKey), 2);
  press("MainCanvas/DailyRewards/Panel/Box/CloseButton");
  EXPECT_FALSE(active("MainCanvas/DailyRewards/Panel"));
}

// The claim still uses up the day: the last reward is saved as 1 while the balance stays at 500.
TEST_F(DailyRewardScreen, AClaimWhileTheScriptIsDisabledPaysNothing) {
  enterMainMenu();
  component<game::DailyRewardScript>("MainMenu").setEnabled(false);
  press("MainCanvas/DailyButton");
  press(claim);
  EXPECT_FLOAT_EQ(t.prefs().getFloat(GameConstants::currency), 500);
  EXPECT_EQ(saved().getInt(DailyRewards::lastRewardKey), 1);
  // Enabled again, it pays the next claim.
  component<game::DailyRewardScript>("MainMenu").setEnabled(true);
  // Day 1 is spent, so the next claim is day 2's 150 and gives 650; day 1's 100 is not paid later.
  clock->advance(std::chrono::hours{24});
  t.step();
  press(claim);
  EXPECT_FLOAT_EQ(t.prefs().getFloat(GameConstants::currency), 650);
}

}  // namespace
}  // namespace vigil::test
