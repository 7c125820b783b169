#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Chooses, each time the level starts, the one passenger of a passenger errand and the drop-off
// point that goes with it.
class FreeModeManager : public Component {
 public:
  static void reflect(ClassBuilder& c);

  // Passengers, all off at the start, and their drop-off points at the same indices.
  std::vector<Ref<GameObject>> customers;
  std::vector<Ref<GameObject>> destinationPoint;
  int num = 0;

  void start() override;

  void randomCustomers();
};

}  // namespace vigil::game
