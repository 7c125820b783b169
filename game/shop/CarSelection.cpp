/*
 * Fills in the shop screen for vehicles: offerFor sets what is for sale, and buyVehicle takes an
 * affordable offer through payment to the owned display. The ways out show the loading panel
 * before the next scene is loaded. Going to play is delayed, through steps invoked by the names
 * that reflect registers.
 */
#include "shop/CarSelection.h"

#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "math/Format.h"
#include "menus/SetActive.h"
#include "state/GameConstants.h"
#include "ui/Text.h"

namespace vigil::game {

void CarSelection::reflect(ClassBuilder& c) {
  ShopScreen::reflect(c);
  c.field("cashText", &CarSelection::cashText)
      .method("buyVehicle", &CarSelection::buyVehicle)
      .method("toggleCompletionPanel", &CarSelection::toggleCompletionPanel)
      .method("toCharacterSelection", &CarSelection::toCharacterSelection)
      .method("toGamePlay", &CarSelection::toGamePlay)
      .method("ad", &CarSelection::ad)
      .method("game", &CarSelection::game);
}

// Vehicles other than 2 and 3 have no offer, so there is no price to pay for them.
std::optional<ShopScreen::Offer> CarSelection::offerFor(int vehicle) const {
  if (vehicle == 2) return Offer{20000, GameConstants::car1};
  if (vehicle == 3) return Offer{40000, GameConstants::car2};
  return std::nullopt;
}

void CarSelection::update() {
  if (cashText) cashText->setText(Format::shortest(balance()));
}

void CarSelection::buyVehicle() {
  const std::optional<Offer> offer = affordableOffer();
  if (!offer) return;
  pay(*offer);
  // The price tag stays up until the next browse.
  showOwned();
}

void CarSelection::toggleCompletionPanel(bool val) {
  togglePanel(completionPanel, val);
}

void CarSelection::toggleCharacter(bool val) {
  // Vehicles count from 1 and the list from 0, so vehicle 3 sits at index 2; a number outside the
  // list changes nothing.
  if (currentCharacter >= 1 && currentCharacter <= static_cast<int>(characters.size())) {
    setActive(characters[static_cast<size_t>(currentCharacter - 1)], val);
  }
}

void CarSelection::toCharacterSelection() {
  setActive(loading, true);
  // Stored before the scene changes; toGamePlay does not set activeCar itself.
  GameConstants::activeCar = currentCharacter;
  toggleCharacter(false);
  click();
  engine().loadScene("CharacterSelection");
}

void CarSelection::toGamePlay() {
  click();
  setActive(loading, true);
  // Both delays count from this press, so the scene loads 2.5 s after it, not 4 s.
  invoke("ad", 1.5f);
  invoke("game", 2.5f);
}

void CarSelection::ad() {}

void CarSelection::game() {
  engine().loadScene("GamePlay");
}

}  // namespace vigil::game
