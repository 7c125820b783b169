/*
 * Runs the browsing and buying shared by the two shops, leaving prices and the meaning of a choice
 * to the derived class. Each browse step moves currentCharacter, swaps the visible model and lets
 * showOffer set the badge, buttons and price tag. Ownership and balance are read from the
 * preferences each time rather than cached. A purchase is meant to go through affordableOffer
 * first and then pay, since only the former compares the balance with the price.
 */
#include "shop/ShopScreen.h"

#include "app/Application.h"
#include "audio/AudioSource.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "menus/SetActive.h"
#include "prefs/Preferences.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::game {

// The toggleCharacter method is pure virtual here, so a call through this binding runs the derived
// class's version.
void ShopScreen::reflect(ClassBuilder& c) {
  c.field("btnSound", &ShopScreen::btnSound)
      .field("loading", &ShopScreen::loading)
      .field("characters", &ShopScreen::characters)
      .field("lockImg", &ShopScreen::lockImg)
      .field("costTxt", &ShopScreen::costTxt)
      .field("selectBtn", &ShopScreen::selectBtn)
      .field("unlockBtn", &ShopScreen::unlockBtn)
      .field("confirmationPanel", &ShopScreen::confirmationPanel)
      .field("completionPanel", &ShopScreen::completionPanel)
      .field("notEnoughPanel", &ShopScreen::notEnoughPanel)
      .field("currentCharacter", &ShopScreen::currentCharacter)
      .method("nextCar", &ShopScreen::nextCar)
      .method("prevCar", &ShopScreen::prevCar)
      .method("toggleConfirmationPanel", &ShopScreen::toggleConfirmationPanel)
      .method("toggleNotEnoughPanel", &ShopScreen::toggleNotEnoughPanel)
      .method("toggleCharacter", &ShopScreen::toggleCharacter)
      .method("toLevelSelection", &ShopScreen::toLevelSelection)
      .method("toMainMenu", &ShopScreen::toMainMenu)
      .method("toModeSelection", &ShopScreen::toModeSelection);
}

void ShopScreen::start() {
  // Stepping forward once also sets up the first model and its offer, and plays the button sound.
  nextCar();
}

void ShopScreen::nextCar() {
  browse(1);
}

void ShopScreen::prevCar() {
  browse(-1);
}

void ShopScreen::browse(int step) {
  click();
  const int count = static_cast<int>(characters.size());
  if (step > 0) {
    // With three models, 3 goes on to 1, and going back from 1 gives 3.
    currentCharacter = currentCharacter + 1 > count ? 1 : currentCharacter + 1;
  } else {
    currentCharacter = currentCharacter <= 1 ? count : currentCharacter - 1;
  }
  for (const Ref<GameObject>& model : characters) setActive(model, false);
  // With an empty list a forward step still gives number 1; this check keeps it from indexing the
  // list.
  if (currentCharacter >= 1 && currentCharacter <= count) {
    setActive(characters[static_cast<size_t>(currentCharacter - 1)], true);
  }
  showOffer();
}

void ShopScreen::toggleConfirmationPanel(bool val) {
  togglePanel(confirmationPanel, val);
}

void ShopScreen::toggleNotEnoughPanel(bool val) {
  togglePanel(notEnoughPanel, val);
}

void ShopScreen::toLevelSelection() {
  // The number on display becomes the shared choice here, before the next scene loads and its
  // components read it.
  GameConstants::activeCharacter = currentCharacter;
  setActive(loading, true);
  toggleCharacter(false);
  click();
  engine().loadScene("LevelSelection");
}

void ShopScreen::toMainMenu() {
  click();
  engine().loadScene("MainMenu");
}

void ShopScreen::toModeSelection() {
  click();
  engine().loadScene("ModeSelection");
}

void ShopScreen::showOffer() {
  const std::optional<Offer> offer = offerFor(currentCharacter);
  // Number 1 is tested before the offer, so it counts as owned whatever offerFor returns for it.
  if (currentCharacter == 1) {
    Log::info("next 1");
    choose(1);
    showPriceTag(false);
    showOwned();
  } else if (offer) {
    choose(currentCharacter);
    if (owned(*offer)) {
      showOwned();
      showPriceTag(false);
    } else {
      showForSale(offer->price);
    }
  } else {
    // Numbers past the price list are free; the price tag stays as it was.
    Log::info("next def");
    showOwned();
  }
}

void ShopScreen::showOwned() {
  setActive(lockImg, false);
  setActive(selectBtn, true);
  setActive(unlockBtn, false);
}

void ShopScreen::showForSale(int price) {
  setActive(lockImg, true);
  setActive(selectBtn, false);
  setActive(unlockBtn, true);
  showPriceTag(true);
  if (costTxt) costTxt->setText(std::to_string(price));
}

void ShopScreen::showPriceTag(bool shown) {
  if (!costTxt) return;
  // The label may have no parent, in which case there is no tag to switch.
  if (GameObject* tag = costTxt->gameObject().parent()) tag->setActive(shown);
}

bool ShopScreen::owned(const Offer& offer) {
  // A key that was never saved reads as 0, and only exactly 1 counts as bought.
  return Application::preferences().getInt(offer.ownedKey, 0) == 1;
}

float ShopScreen::balance() {
  return Application::preferences().getFloat(GameConstants::currency, 0);
}

std::optional<ShopScreen::Offer> ShopScreen::affordableOffer() {
  const std::optional<Offer> offer = offerFor(currentCharacter);
  if (!offer) return std::nullopt;
  // A balance equal to the price is enough: 500 coins buy an offer of 500 and leave 0.
  if (balance() < static_cast<float>(offer->price)) {
    toggleNotEnoughPanel(true);
    toggleCharacter(false);
    return std::nullopt;
  }
  return offer;
}

// The balance is not checked here; calling this without affordableOffer first could save a
// negative one.
void ShopScreen::pay(const Offer& offer) {
  Preferences& prefs = Application::preferences();
  const float left = balance() - static_cast<float>(offer.price);
  prefs.setInt(offer.ownedKey, 1);
  prefs.setFloat(GameConstants::currency, left);
  // One save follows both writes, so the flag and the reduced balance are stored together.
  prefs.save();
}

void ShopScreen::togglePanel(const Ref<GameObject>& panel, bool val) {
  setActive(lockImg, !val);
  setActive(panel, val);
}

void ShopScreen::click() {
  if (btnSound) btnSound->play();
}

}  // namespace vigil::game
