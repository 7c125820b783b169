#pragma once

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

namespace vigil {
class AudioSource;
class ClassBuilder;
}  // namespace vigil

namespace vigil::game {

// Car mode or bike mode: the choice goes into GameConstants::activeMode, and level selection
// follows 3 s later behind the loading overlay, the medium rectangle and an interstitial.
class ModeSelection : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<AudioSource> btnSound;
  Ref<GameObject> loading;

  void start() override;

  void mode1();
  void mode2();
  void toLevelSelection();
  void showAd();
  void changeScene();
  void toMainMenu();

 private:
  void click();
  void chooseMode(int mode);
};

}  // namespace vigil::game
