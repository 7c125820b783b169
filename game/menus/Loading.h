#pragma once

#include "ads/LoadingScreen.h"
#include "core/Component.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// The start-up loading screen. It has no timing of its own: the ad service tells it whether to
// try the app-open ad, and 6 s after that word it changes to the main menu.
class Loading : public Component, public LoadingScreen {
 public:
  static void reflect(ClassBuilder& c);

  void StartOpenAd() override;
  void StartWithoutOpenAd() override;
  void ShowOpenAd();
  void ChangeScene();
};

}  // namespace vigil::game
