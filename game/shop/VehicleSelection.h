#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class AudioSource;
class ClassBuilder;
class GameObject;
class Text;
}  // namespace vigil

namespace vigil::game {

// The second, simpler vehicle screen reached from level selection: it toggles between the
// large and the small car and leaves its choice in the shared activeCharacter.
class VehicleSelection : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<AudioSource> btnSound;
  Ref<GameObject> smallCar;
  Ref<GameObject> largeCar;
  Ref<Text> carName;
  // 1: the large car, 2: the small one; any other number shows no change.
  int currentCar = 1;

  void start() override;
  void update() override;

  // Buttons.
  void nextCar();
  void prevCar();
  void toLevelSelection();
  void toMainMenu();

 private:
  void click();
};

}  // namespace vigil::game
