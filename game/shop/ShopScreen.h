#pragma once

#include <optional>
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class AudioSource;
class ClassBuilder;
class GameObject;
class Text;
}  // namespace vigil

namespace vigil::game {

// What the vehicle shop and the character shop share: display models browsed one at a time,
// wrapping at both ends, each either owned or on offer for coins, with its lock badge, price
// tag, select and unlock buttons and the purchase panels.
class ShopScreen : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<AudioSource> btnSound;
  Ref<GameObject> loading;
  // The display models, number 1 first.
  std::vector<Ref<GameObject>> characters;
  Ref<GameObject> lockImg;
  // The price label; its parent is the price tag, shown or hidden as a whole.
  Ref<Text> costTxt;
  Ref<GameObject> selectBtn;
  Ref<GameObject> unlockBtn;
  Ref<GameObject> confirmationPanel;
  Ref<GameObject> completionPanel;
  Ref<GameObject> notEnoughPanel;
  // The number on display, from 1. Opening the screen moves one on, so a 0 opens on number 1.
  int currentCharacter = 0;

  void start() override;

  // Buttons.
  void nextCar();
  void prevCar();
  void toggleConfirmationPanel(bool val);
  void toggleNotEnoughPanel(bool val);
  virtual void toggleCharacter(bool val) = 0;
  void toLevelSelection();
  void toMainMenu();
  void toModeSelection();

 protected:
  ShopScreen() = default;
  ShopScreen(const ShopScreen&) = default;

  // What a number that must be bought costs, and the saved flag that says it is owned.
  struct Offer {
    int price;
    const char* ownedKey;
  };

  // What the number costs and its saved flag; nothing for a number that is never sold.
  virtual std::optional<Offer> offerFor(int number) const = 0;
  // The display has landed on number 1 or on a number of the price list, bought or not; the
  // numbers past the list leave the earlier choice as it was.
  virtual void choose(int /*number*/) {}

  // The lock badge, select and unlock buttons of an owned number.
  void showOwned();
  void showPriceTag(bool shown);
  // The offer on display when the balance covers its price. When it does not, nothing is
  // bought: the not-enough panel opens and the model goes. Nothing for a number never sold.
  std::optional<Offer> affordableOffer();
  // Marks the offer owned, takes its price from the balance and saves.
  static void pay(const Offer& offer);
  static float balance();
  // A panel toggled the shops' way: the lock badge goes while the panel is up.
  void togglePanel(const Ref<GameObject>& panel, bool val);
  void click();

 private:
  void browse(int step);
  // Brings the offer of the number on display up to date.
  void showOffer();
  // The lock badge, buttons and price tag of a number on sale.
  void showForSale(int price);
  // Whether the saved flag says the offer has been bought.
  static bool owned(const Offer& offer);
};

}  // namespace vigil::game
