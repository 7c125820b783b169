#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

class GamePlayManager;

// A passenger errand's zones, chosen by the tag of its own object: the waiting zone ("PickUp")
// turns the passenger toward the vehicle while it waits beside them; the passenger's own
// trigger ("Customer") seats them in the vehicle, switches on their drop-off point and, in car
// mode, ends the level or gives an instruction, depending on the level.
class PickUpScript : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<GamePlayManager> gpm;
  Ref<GameObject> customer;  // the passenger, with its animator
  Ref<GameObject> sitPoint;  // the seat inside the vehicle
  Ref<GameObject> lookAt;    // what the waiting passenger faces
  Ref<GameObject> objHide;   // the pick-up marker
  Ref<GameObject> nextDestination;

  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void LevelComplete();

 private:
  void setPassengerState(bool inside);
  void showInstruction(const char* text);
};

}  // namespace vigil::game
