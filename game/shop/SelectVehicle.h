#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Shows the large car when the last choice on the selection screens was number 1, the small
// car for any other.
class SelectVehicle : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<GameObject> largeCar;
  Ref<GameObject> smallCar;

  void start() override;
};

}  // namespace vigil::game
