#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Switches on the body of the vehicle bought and chosen in the vehicle shop.
class LoadCar : public Component {
 public:
  static void reflect(ClassBuilder& c);

  // The vehicle bodies in shop order, all switched off in the scene.
  std::vector<Ref<GameObject>> objectToLoad;

  void start() override;

  // Switches on the chosen body; a choice outside 1 to 3 switches nothing on, and nothing is
  // ever switched off.
  void loadObject();
};

}  // namespace vigil::game
