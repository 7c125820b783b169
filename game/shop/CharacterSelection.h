#pragma once

#include "shop/ShopScreen.h"

namespace vigil::game {

// The character screen, the last before play: heroes 2 and 3 are bought once with coins; the
// hero on display is the one the gameplay scene dresses the player in.
class CharacterSelection : public ShopScreen {
 public:
  static void reflect(ClassBuilder& c);

  // The stand holding the display models; hidden while a panel covers the screen.
  Ref<GameObject> instancePoint;
  Ref<GameObject> dialog;
  Ref<Text> dialogTxt;
  Ref<Text> cash;

  void update() override;

  // Buttons.
  void selectCharacter(int val);
  void buyVehicle();
  void unlockCharacter();
  void testReward();
  void ShowRewardedAd();
  void failure();
  void toggleCharacter(bool val) override;
  void toggleCompletionPanel(bool val);
  void toGamePlay();
  void toCarSelection();

  // Steps run by name after a delay.
  void ad();
  void game();

 protected:
  std::optional<Offer> offerFor(int character) const override;
  // Browsing onto a hero chooses him, bought or not.
  void choose(int character) override;
};

}  // namespace vigil::game
