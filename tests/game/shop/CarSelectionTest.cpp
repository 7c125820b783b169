/*
 * Drives the vehicle shop through its public methods and checks the models, badges, panels,
 * preferences and scene changes that follow. `open` starts a shop with a number of models and a
 * balance; browsing then moves from vehicle 1, and buying or leaving acts on the vehicle on
 * display. Ownership of vehicles 2 and 3 lives in the preferences `car1` and `car2`, which outlast
 * one shop, so loops that buy must clear them. The vehicle handed to other scenes travels in the
 * static fields of `GameConstants`.
 */
#include <string>

#include "ShopFixture.h"
#include "shop/CarSelection.h"

namespace vigil::test {
namespace {

using game::CarSelection;
using game::GameConstants;

class CarShop : public ShopFixture {};

// With three models the path is 1, back to 3, on to 1, two steps to 3, and on to 1 again, so both
// ends are crossed.
TEST_F(CarShop, BrowsingWrapsAtBothEndsAndShowsOneVehicle) {
  CarSelection& shop = open<CarSelection>(3, 0);
  EXPECT_EQ(shop.currentCharacter, 1);
  EXPECT_EQ(shownModels(), "1");
  shop.prevCar();
  EXPECT_EQ(shownModels(), "3");
  shop.nextCar();
  EXPECT_EQ(shownModels(), "1");
  shop.nextCar();
  shop.nextCar();
  EXPECT_EQ(shownModels(), "3");
  shop.nextCar();
  EXPECT_EQ(shownModels(), "1");
}

// Vehicle 1 needs no flag, `car1` opens vehicle 2 and `car2` opens vehicle 3. A locked vehicle
// offers Unlock and its price; an owned one offers Select.
TEST_F(CarShop, EachVehicleShowsItsOffer) {
  struct Case {
    int vehicle;
    int car1, car2;
    bool locked;
    bool priceTag;
    std::string price;
  };
  const Case cases[] = {
      {1, 0, 0, false, false, ""}, {2, 0, 0, true, true, "20000"}, {3, 0, 0, true, true, "40000"},
      {2, 1, 0, false, false, ""}, {3, 0, 1, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vehicle);
    // Both flags are written in every round, before the shop opens, so nothing carries over from
    // the previous case.
    prefs().setInt(GameConstants::car1, c.car1);
    prefs().setInt(GameConstants::car2, c.car2);
    CarSelection& shop = open<CarSelection>(3, 0);
    // The shop opens on vehicle 1, so vehicle n is n - 1 presses away.
    for (int i = 1; i < c.vehicle; ++i) shop.nextCar();
    EXPECT_EQ(active("Lock"), c.locked);
    EXPECT_EQ(active("Unlock"), c.locked);
    EXPECT_EQ(active("Select"), !c.locked);
    EXPECT_EQ(active("PriceTag"), c.priceTag);
    if (c.priceTag) {
      EXPECT_EQ(text("PriceTag/Cost"), c.price);
    }
  }
}

// Only vehicles 2 and 3 carry a price. Stepping back from 1 wraps to vehicle 5, which is
// selectable without a purchase, and buying it neither charges anything nor raises the shortage
// panel.
TEST_F(CarShop, VehiclesPastThePriceListAreFree) {
  CarSelection& shop = open<CarSelection>(5, 50000);
  EXPECT_TRUE(t.log().contains("next 1"));
  shop.prevCar();
  EXPECT_EQ(shownModels(), "5");
  EXPECT_TRUE(t.log().contains("next def"));
  EXPECT_FALSE(active("Lock"));
  EXPECT_TRUE(active("Select"));
  EXPECT_FALSE(active("Unlock"));
  shop.buyVehicle();
  EXPECT_FLOAT_EQ(prefs().getFloat(GameConstants::currency), 50000);
  EXPECT_FALSE(active("NotEnough"));
}

TEST_F(CarShop, APurchaseNeedsTheWholePrice) {
  struct Case {
    int vehicle;
    float balance;
    bool bought;
  };
  // A balance equal to the price is enough and leaves 0; being short by half a coin is already a
  // refusal.
  for (const Case& c : {Case{2, 20000, true}, Case{2, 19999.5f, false}, Case{3, 40000, true},
                        Case{3, 39999, false}}) {
    SCOPED_TRACE(c.balance);
    CarSelection& shop = open<CarSelection>(3, c.balance);
    for (int i = 1; i < c.vehicle; ++i) shop.nextCar();
    shop.buyVehicle();
    const char* flag = c.vehicle == 2 ? GameConstants::car1 : GameConstants::car2;
    if (c.bought) {
      EXPECT_FLOAT_EQ(savedFloat(GameConstants::currency), 0);
      EXPECT_EQ(savedInt(flag), 1);
      EXPECT_FALSE(active("Lock"));
      EXPECT_TRUE(active("Select"));
      EXPECT_FALSE(active("Unlock"));
      // The price stays up until the next browse.
      EXPECT_TRUE(active("PriceTag"));
      EXPECT_TRUE(active(std::string("Stand/") + std::to_string(c.vehicle)));
    } else {
      EXPECT_FLOAT_EQ(prefs().getFloat(GameConstants::currency), c.balance);
      EXPECT_EQ(prefs().getInt(flag), 0);
      // The shortage panel takes over the screen: the lock badge and the model are hidden while it
      // is up, and neither the balance nor the flag has changed.
      EXPECT_TRUE(active("NotEnough"));
      EXPECT_FALSE(active("Lock"));
      EXPECT_EQ(shownModels(), "");
    }
    // Without this the flag from the first purchase would remain, and the next case would find
    // vehicle 2 already owned.
    prefs().deleteAll();
  }
}

TEST_F(CarShop, ABoughtVehicleStaysOwnedOnTheNextVisit) {
  CarSelection& first = open<CarSelection>(3, 25000);
  first.nextCar();
  first.buyVehicle();
  EXPECT_FLOAT_EQ(savedFloat(GameConstants::currency), 5000);
  // The second shop opens with the 25000 - 20000 = 5000 that was left, less than the price, so
  // only the saved flag can explain the missing lock.
  CarSelection& again = open<CarSelection>(3, 5000);
  again.nextCar();
  EXPECT_FALSE(active("Lock"));
  EXPECT_FALSE(active("PriceTag"));
}

TEST_F(CarShop, ClosingAPanelBringsTheLockBadgeBack) {
  CarSelection& shop = open<CarSelection>(3, 0);
  using Toggle = void (CarSelection::*)(bool);
  // The three panels share one signature, so a member pointer lets the same open and close check
  // run on each of them.
  for (const Toggle toggle : {Toggle{&CarSelection::toggleConfirmationPanel},
                              Toggle{&CarSelection::toggleCompletionPanel},
                              Toggle{&CarSelection::toggleNotEnoughPanel}}) {
    (shop.*toggle)(true);
    EXPECT_FALSE(active("Lock"));
    (shop.*toggle)(false);
    // Also for vehicle 1, which is always owned.
    EXPECT_TRUE(active("Lock"));
  }
  EXPECT_FALSE(active("Confirm"));
  EXPECT_FALSE(active("Completion"));
  EXPECT_FALSE(active("NotEnough"));
}

TEST_F(CarShop, TheBalanceShowsInItsShortestForm) {
  open<CarSelection>(3, 12345.5f);
  EXPECT_EQ(text("Cash"), "12345.5");
  // The preference is changed behind the shop's back; one frame later the label has followed, with
  // no decimal point for a whole number.
  prefs().setFloat(GameConstants::currency, 500);
  t.step();
  EXPECT_EQ(text("Cash"), "500");
}

TEST_F(CarShop, GoingOnChoosesTheVehicleOnDisplay) {
  CarSelection& shop = open<CarSelection>(3, 0);
  // One step back from vehicle 1 wraps to 3, the number that `activeCar` must receive on leaving.
  shop.prevCar();
  shop.toCharacterSelection();
  EXPECT_EQ(GameConstants::activeCar, 3);
  EXPECT_TRUE(active("Loading"));
  EXPECT_EQ(shownModels(), "");
  t.step();
  EXPECT_EQ(t.engine().activeSceneName(), "CharacterSelection");
}

// Leaving this way writes the displayed number 2 to `activeCharacter`, while `activeCar` keeps its
// earlier 1.
TEST_F(CarShop, BackToLevelSelectionLeavesTheVehicleInTheSharedChoice) {
  CarSelection& shop = open<CarSelection>(3, 0);
  shop.nextCar();
  shop.toLevelSelection();
  EXPECT_EQ(GameConstants::activeCharacter, 2);
  EXPECT_EQ(GameConstants::activeCar, 1);
  t.step();
  EXPECT_EQ(t.engine().activeSceneName(), "LevelSelection");
}

TEST_F(CarShop, PlayingStraightFromTheShopKeepsTheEarlierVehicle) {
  CarSelection& shop = open<CarSelection>(3, 0);
  shop.nextCar();
  shop.nextCar();
  shop.toGamePlay();
  EXPECT_TRUE(active("Loading"));
  // The game starts after a delay: 2.4 s after the press the shop is still the active scene, and
  // by 2.6 s the game is. Vehicle 3 was on display, yet `activeCar` stays 1.
  t.stepSeconds(2.4);
  EXPECT_EQ(t.engine().activeSceneName(), "Shop");
  t.stepSeconds(0.2);
  EXPECT_EQ(t.engine().activeSceneName(), "GamePlay");
  EXPECT_EQ(GameConstants::activeCar, 1);
}

}  // namespace
}  // namespace vigil::test
