/*
 * Fills in the shop screen for heroes. Choosing a hero writes him straight into the shared game
 * state, so the ways out have nothing left to record. A purchase goes from the affordable offer
 * through payment to a refreshed display, while instancePoint is switched opposite to the
 * completion panel. Going to play is spread over time: toGamePlay puts up the loading panel and
 * the ad, then leaves the rest to the delayed steps ad and game.
 */
#include "shop/CharacterSelection.h"

#include <string>

#include "ads/MediationSdk.h"
#include "ads/NRVAdHandler.h"
#include "app/Application.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "math/Mathf.h"
#include "menus/SetActive.h"
#include "prefs/Preferences.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::game {
namespace {

constexpr float testRewardCoins = 500;

// What unlockCharacter says about a hero; the level progress is not consulted.
const char* unlockMessage(int character) {
  switch (character) {
    case 2:
      return "Complete Level 4 to Unlock this Character!";
    case 3:
      return "Complete Level 8 to Unlock this Character!";
    case 4:
      return "Complete Level 12 to Unlock this Character!";
    // Null means there is nothing to say, as for hero 1, and unlockCharacter then leaves the
    // dialog closed.
    default:
      return nullptr;
  }
}

}  // namespace

void CharacterSelection::reflect(ClassBuilder& c) {
  ShopScreen::reflect(c);
  c.field("instancePoint", &CharacterSelection::instancePoint)
      .field("dialog", &CharacterSelection::dialog)
      .field("dialogTxt", &CharacterSelection::dialogTxt)
      .field("cash", &CharacterSelection::cash)
      .method("selectCharacter", &CharacterSelection::selectCharacter)
      .method("buyVehicle", &CharacterSelection::buyVehicle)
      .method("unlockCharacter", &CharacterSelection::unlockCharacter)
      .method("testReward", &CharacterSelection::testReward)
      .method("ShowRewardedAd", &CharacterSelection::ShowRewardedAd)
      .method("failure", &CharacterSelection::failure)
      .method("toggleCompletionPanel", &CharacterSelection::toggleCompletionPanel)
      .method("toGamePlay", &CharacterSelection::toGamePlay)
      .method("toCarSelection", &CharacterSelection::toCarSelection)
      .method("ad", &CharacterSelection::ad)
      .method("game", &CharacterSelection::game);
}

// Hero 4 has an unlock message but no coin price, so he falls through to no offer.
std::optional<ShopScreen::Offer> CharacterSelection::offerFor(int character) const {
  if (character == 2) return Offer{1000, GameConstants::player1};
  if (character == 3) return Offer{5000, GameConstants::player2};
  return std::nullopt;
}

void CharacterSelection::update() {
  // The balance is rounded to an integer first because to_string on a float prints six decimals,
  // 1500.000000 instead of 1500.
  if (cash) cash->setText(std::to_string(Mathf::roundToInt(balance())));
}

void CharacterSelection::choose(int character) {
  GameConstants::activeCharacter = character;
}

void CharacterSelection::selectCharacter(int val) {
  GameConstants::activeCharacter = val;
  // Steps back one so that nextCar's move forward lands on the wanted hero: for 3, the current
  // number becomes 2 and nextCar goes on to 3. The display is thus refreshed the same way as when
  // browsing.
  currentCharacter = val - 1;
  nextCar();
}

void CharacterSelection::buyVehicle() {
  const std::optional<Offer> offer = affordableOffer();
  if (!offer) return;
  // Opening the panel also hides the stand. Unlike the vehicle shop, this screen takes the price
  // tag down at once.
  toggleCompletionPanel(true);
  pay(*offer);
  showOwned();
  showPriceTag(false);
}

void CharacterSelection::unlockCharacter() {
  const char* message = unlockMessage(currentCharacter);
  if (!message) return;
  if (dialogTxt) dialogTxt->setText(message);
  setActive(dialog, true);
}

void CharacterSelection::testReward() {
  Preferences& prefs = Application::preferences();
  // Adds to the stored balance, so 1200 becomes 1700; the save that follows writes it out without
  // waiting for another change.
  prefs.setFloat(GameConstants::currency, balance() + testRewardCoins);
  prefs.save();
}

void CharacterSelection::ShowRewardedAd() {}

void CharacterSelection::failure() {}

void CharacterSelection::toggleCharacter(bool val) {
  setActive(instancePoint, val);
}

void CharacterSelection::toggleCompletionPanel(bool val) {
  togglePanel(completionPanel, val);
  setActive(instancePoint, !val);
}

void CharacterSelection::toGamePlay() {
  click();
  setActive(loading, true);
  setActive(instancePoint, false);
  // Both delays start here, so the ad step runs 0.1 s before the scene is loaded.
  invoke("ad", 2.9f);
  invoke("game", 3);
  NRVAdHandler::showMREC();
}

void CharacterSelection::ad() {
  MediationSdk::withInstance([](MediationSdk& service) { service.ShowLoading(); });
}

void CharacterSelection::game() {
  // Answers the showMREC of toGamePlay, and comes first so that the ad is taken down before the
  // scene changes.
  NRVAdHandler::hideMREC();
  engine().loadScene("GamePlay");
}

void CharacterSelection::toCarSelection() {
  setActive(loading, true);
  setActive(instancePoint, false);
  click();
  engine().loadScene("CarSelection");
}

}  // namespace vigil::game
