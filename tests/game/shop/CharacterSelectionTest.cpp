/*
 * Drives the hero shop through browsing, direct selection, buying, panels and leaving, and checks
 * what is shown, saved and chosen. Unlike the vehicle shop, it writes the displayed hero to
 * `GameConstants::activeCharacter` during browsing, owned or not, so the exits need no separate
 * choice. Heroes 2 and 3 have prices and the saved flags `player1` and `player2`; hero 1 and
 * heroes past the list have neither. Balance and flags live in preferences shared by successive
 * shops, so the purchase loop clears them after each case.
 */
#include <string>

#include "ShopFixture.h"
#include "shop/CharacterSelection.h"

namespace vigil::test {
namespace {

using game::CharacterSelection;
using game::GameConstants;

class CharacterShop : public ShopFixture {};

// Hero 2 is locked and still becomes the active character at once. Walking on to 3, round to 1 and
// back to 3 covers both prices and both wraps.
TEST_F(CharacterShop, BrowsingChoosesTheHeroOnDisplayOwnedOrNot) {
  CharacterSelection& shop = open<CharacterSelection>(3, 0);
  EXPECT_EQ(shownModels(), "1");
  EXPECT_EQ(GameConstants::activeCharacter, 1);
  shop.nextCar();
  EXPECT_EQ(GameConstants::activeCharacter, 2);
  EXPECT_TRUE(active("Lock"));
  EXPECT_TRUE(active("Unlock"));
  EXPECT_FALSE(active("Select"));
  EXPECT_EQ(text("PriceTag/Cost"), "1000");
  shop.nextCar();
  EXPECT_EQ(GameConstants::activeCharacter, 3);
  EXPECT_EQ(text("PriceTag/Cost"), "5000");
  shop.nextCar();
  EXPECT_EQ(shownModels(), "1");
  EXPECT_FALSE(active("PriceTag"));
  shop.prevCar();
  EXPECT_EQ(shownModels(), "3");
  EXPECT_EQ(GameConstants::activeCharacter, 3);
}

TEST_F(CharacterShop, AHeroPastThePriceListKeepsTheEarlierChoice) {
  CharacterSelection& shop = open<CharacterSelection>(4, 0);
  // Going back from hero 1 wraps to hero 4, which has no entry in the list, so the choice stays at
  // 1.
  shop.prevCar();
  EXPECT_EQ(shownModels(), "4");
  EXPECT_EQ(GameConstants::activeCharacter, 1);
  // Hero 3 is on the list and becomes the choice; returning to 4 then keeps 3, which shows that
  // the kept value is the last valid one and not a fixed default.
  shop.prevCar();
  shop.nextCar();
  EXPECT_EQ(shownModels(), "4");
  EXPECT_EQ(GameConstants::activeCharacter, 3);
  EXPECT_TRUE(t.log().contains("next def"));
  EXPECT_FALSE(active("Lock"));
  EXPECT_TRUE(active("Select"));
}

TEST_F(CharacterShop, SelectCharacterLandsOnTheNumberOrWrapsToTheFirst) {
  struct Case {
    int val;
    std::string shown;
    int chosen;
  };
  // With three models, 4 is one past the end and lands on hero 1, while 3 is still reached
  // directly.
  for (const Case& c : {Case{3, "3", 3}, Case{2, "2", 2}, Case{1, "1", 1}, Case{4, "1", 1}}) {
    SCOPED_TRACE(c.val);
    CharacterSelection& shop = open<CharacterSelection>(3, 0);
    shop.selectCharacter(c.val);
    EXPECT_EQ(shownModels(), c.shown);
    // The shown text is a single digit here, so it converts straight to the expected hero number.
    EXPECT_EQ(shop.currentCharacter, std::stoi(c.shown));
    EXPECT_EQ(GameConstants::activeCharacter, c.chosen);
  }
}

TEST_F(CharacterShop, APurchaseNeedsTheWholePrice) {
  struct Case {
    int hero;
    float balance;
    bool bought;
  };
  // The exact price of 1000 or 5000 suffices and leaves 0; half a coin less is refused and the
  // balance stays untouched.
  for (const Case& c : {Case{2, 1000, true}, Case{2, 999.5f, false}, Case{3, 5000, true},
                        Case{3, 4999.5f, false}}) {
    SCOPED_TRACE(c.balance);
    CharacterSelection& shop = open<CharacterSelection>(3, c.balance);
    shop.selectCharacter(c.hero);
    shop.buyVehicle();
    const char* flag = c.hero == 2 ? GameConstants::player1 : GameConstants::player2;
    if (c.bought) {
      EXPECT_FLOAT_EQ(savedFloat(GameConstants::currency), 0);
      EXPECT_EQ(savedInt(flag), 1);
      // A purchase raises the completion panel, which hides the stand. The price tag goes down
      // right away, whereas the vehicle shop leaves it up until the next browse.
      EXPECT_TRUE(active("Completion"));
      EXPECT_FALSE(active("Stand"));
      EXPECT_FALSE(active("Lock"));
      EXPECT_TRUE(active("Select"));
      EXPECT_FALSE(active("Unlock"));
      EXPECT_FALSE(active("PriceTag"));
    } else {
      EXPECT_FLOAT_EQ(prefs().getFloat(GameConstants::currency), c.balance);
      EXPECT_EQ(prefs().getInt(flag), 0);
      // A refusal hides the stand and the lock badge too, but behind the shortage panel.
      EXPECT_TRUE(active("NotEnough"));
      EXPECT_FALSE(active("Completion"));
      EXPECT_FALSE(active("Stand"));
      EXPECT_FALSE(active("Lock"));
    }
    // The next case expects the flag to be 0, so the purchase made in this one has to be wiped.
    prefs().deleteAll();
  }
}

TEST_F(CharacterShop, TheFreeHeroAndHeroesPastTheListCannotBeBought) {
  // The balance would cover any price on the list, so the refusals below cannot come from a lack
  // of coins. Hero 1 is tried first, then hero 4, and neither opens a panel.
  CharacterSelection& shop = open<CharacterSelection>(4, 100000);
  shop.buyVehicle();
  shop.selectCharacter(4);
  shop.buyVehicle();
  EXPECT_FLOAT_EQ(prefs().getFloat(GameConstants::currency), 100000);
  EXPECT_FALSE(active("Completion"));
  EXPECT_FALSE(active("NotEnough"));
}

TEST_F(CharacterShop, TheBalanceShowsRoundedHalvesToEven) {
  open<CharacterSelection>(3, 999.5f);
  EXPECT_EQ(text("Cash"), "1000");
  // A half goes to the even neighbour: 1000.5 gives 1000 and 1001.5 gives 1002. The 12.25 is no
  // half and simply rounds down.
  for (const auto& [balance, shown] : {std::pair{1000.5f, "1000"}, std::pair{1001.5f, "1002"},
                                       std::pair{12.25f, "12"}, std::pair{0.f, "0"}}) {
    prefs().setFloat(GameConstants::currency, balance);
    t.step();
    EXPECT_EQ(text("Cash"), shown) << balance;
  }
}

// The level named rises by four per hero: hero n asks for level 4 * (n - 1), so 2, 3 and 4 give 4,
// 8 and 12. A null message stands for hero 1, whose dialog must stay closed.
TEST_F(CharacterShop, UnlockTellsWhichLevelOpensTheHero) {
  struct Case {
    int hero;
    const char* message;
  };
  for (const Case& c : {Case{1, nullptr}, Case{2, "Complete Level 4 to Unlock this Character!"},
                        Case{3, "Complete Level 8 to Unlock this Character!"},
                        Case{4, "Complete Level 12 to Unlock this Character!"}}) {
    SCOPED_TRACE(c.hero);
    CharacterSelection& shop = open<CharacterSelection>(4, 0);
    shop.selectCharacter(c.hero);
    shop.unlockCharacter();
    EXPECT_EQ(active("Dialog"), c.message != nullptr);
    EXPECT_EQ(text("Dialog/Text"), c.message ? c.message : "");
  }
}

TEST_F(CharacterShop, TestRewardAddsFiveHundredAndSaves) {
  CharacterSelection& shop = open<CharacterSelection>(3, 120.5f);
  // The reward adds to the balance and keeps its fraction: 120.5 becomes 620.5, then 1120.5.
  shop.testReward();
  EXPECT_FLOAT_EQ(savedFloat(GameConstants::currency), 620.5f);
  shop.testReward();
  EXPECT_FLOAT_EQ(savedFloat(GameConstants::currency), 1120.5f);
}

// The order matters, since each check starts from the state the previous call left. Closing the
// completion panel restores stand and badge, which the confirmation panel and `toggleCharacter`
// can then be seen to hide.
TEST_F(CharacterShop, PanelsHideTheStandAndTheLockBadge) {
  CharacterSelection& shop = open<CharacterSelection>(3, 0);
  shop.toggleCompletionPanel(true);
  EXPECT_TRUE(active("Completion"));
  EXPECT_FALSE(active("Stand"));
  shop.toggleCompletionPanel(false);
  EXPECT_TRUE(active("Stand"));
  EXPECT_TRUE(active("Lock"));
  shop.toggleConfirmationPanel(true);
  EXPECT_TRUE(active("Confirm"));
  EXPECT_FALSE(active("Lock"));
  shop.toggleConfirmationPanel(false);
  shop.toggleCharacter(false);
  EXPECT_FALSE(active("Stand"));
}

TEST_F(CharacterShop, PlayStartsTheGameWithTheHeroLastBrowsedTo) {
  // The service is started before the shop opens, because this test follows the advertisements
  // through the whole loading wait.
  stage.startAdService();
  CharacterSelection& shop = open<CharacterSelection>(3, 0);
  t.stepSeconds(1);
  shop.nextCar();
  shop.toGamePlay();
  EXPECT_TRUE(active("Loading"));
  EXPECT_FALSE(active("Stand"));
  // Shortly before the interstitial is due, the rectangle is up and nothing covers the screen yet.
  t.stepSeconds(2.8);
  EXPECT_TRUE(MenuStage::mrecShown());
  EXPECT_FALSE(MenuStage::adCoversScreen());
  // At 2.9 s the loading interstitial covers the game, which waits for it to close.
  t.step();
  EXPECT_TRUE(MenuStage::adCoversScreen());
  while (MenuStage::adCoversScreen()) t.step();
  // The loop above ends only once the interstitial has closed. The shop is still active at that
  // moment and the game follows within two frames, with the rectangle gone.
  EXPECT_EQ(t.engine().activeSceneName(), "Shop");
  t.step(2);
  EXPECT_EQ(t.engine().activeSceneName(), "GamePlay");
  EXPECT_FALSE(MenuStage::mrecShown());
  EXPECT_EQ(GameConstants::activeCharacter, 2);
}

TEST_F(CharacterShop, OtherScreensAreOneStepAway) {
  struct Case {
    void (CharacterSelection::*press)();
    const char* scene;
  };
  for (const Case& c : {Case{&CharacterSelection::toCarSelection, "CarSelection"},
                        Case{&CharacterSelection::toLevelSelection, "LevelSelection"},
                        Case{&CharacterSelection::toMainMenu, "MainMenu"},
                        Case{&CharacterSelection::toModeSelection, "ModeSelection"}}) {
    SCOPED_TRACE(c.scene);
    CharacterSelection& shop = open<CharacterSelection>(3, 0);
    // Hero 3 is chosen before leaving, so each exit also proves that the choice survives the scene
    // change.
    shop.selectCharacter(3);
    (shop.*c.press)();
    t.step();
    EXPECT_EQ(t.engine().activeSceneName(), c.scene);
    EXPECT_EQ(GameConstants::activeCharacter, 3);
  }
}

}  // namespace
}  // namespace vigil::test
