#pragma once

#include <memory>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "core/Routine.h"

namespace vigil {
class AudioSource;
class ClassBuilder;
class Slider;
class Text;
struct AsyncLoad;
}  // namespace vigil

namespace vigil::game {

// The main menu: the coin balance, the first-run defaults of the saved progress, play (to mode
// selection behind the loading overlay and the medium rectangle), rate-us, more-apps and the
// exit panel, which the back key opens while the privacy panel is closed.
class MainMenu : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<AudioSource> btnSound;
  Ref<GameObject> exitPanel;
  Ref<GameObject> loading;
  bool isExitPanelOpen = false;
  Ref<Text> cash;
  // The loading overlay's bar, following the load of mode selection.
  Ref<Slider> loadingBar;
  std::shared_ptr<AsyncLoad> async;

  void start() override;
  void update() override;

  void toModeSelection();
  void showAd();
  void changeScene();
  Routine loadedScreen();
  void toggleExitScreen(bool val);
  void exitPanelOpen();
  void RateUs();
  void MoreApps();
  void YesExit();
  void NoResumePlay();

 private:
  void click();
};

}  // namespace vigil::game
