#pragma once

#include <memory>
#include <vector>

#include "core/AsyncLoad.h"
#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class AudioSource;
class ClassBuilder;
class GameObject;
class Slider;
}  // namespace vigil

namespace vigil::game {

// The level buttons of the chosen mode: the unlocked ones lose their lock and light up, a pick
// of an open level is remembered in the shared selection and leads on to the character screen.
class LevelSelection : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<AudioSource> btnSound;
  Ref<GameObject> loading;
  // One lock and one highlight per level button, level 1 first.
  std::vector<Ref<GameObject>> locks;
  std::vector<Ref<GameObject>> shine;
  // The loading overlay's bar, following the load of the gameplay scene.
  Ref<Slider> loadingBar;

  // The running load of the gameplay scene started by LoadScreen.
  std::shared_ptr<AsyncLoad> async;

  void start() override;

  void checkLevelsAreLocked();
  // True when the mode's counter has reached the level: the level is playable.
  bool checkIfLocked(int leveltoCheck) const;
  bool checkIfLocked1(int leveltoCheck) const;

  // Buttons.
  void selectLevel(int num);
  void toCarSelection();
  void toVehicleSelection();
  void toModeSelection();
  void toMainMenu();
  void LoadScreen();

  // Steps run by name after a delay.
  void ad();
  void game();

 private:
  void click();
};

}  // namespace vigil::game
