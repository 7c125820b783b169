#pragma once

#include "shop/ShopScreen.h"

namespace vigil::game {

// The vehicle shop: vehicles 2 and 3 are bought once with coins; the vehicle on display
// becomes the car in play when the player goes on to the character screen.
class CarSelection : public ShopScreen {
 public:
  static void reflect(ClassBuilder& c);

  Ref<Text> cashText;

  void update() override;

  // Buttons.
  void buyVehicle();
  void toggleCompletionPanel(bool val);
  void toggleCharacter(bool val) override;
  void toCharacterSelection();
  void toGamePlay();

  // Steps run by name after a delay.
  void ad();
  void game();

 protected:
  std::optional<Offer> offerFor(int vehicle) const override;
};

}  // namespace vigil::game
