#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

class GamePlayManager;

// The end of a drive, by the tag of its own object: "Finish" completes the level; "carOut"
// stops the vehicle at the crime scene and puts the hero on foot there, with the fighting
// camera and controls, behind a short loading cover.
class DestinationPoint : public Component {
 public:
  static void reflect(ClassBuilder& c);

  // Where the hero lands for a level and mode: an entry of the level manager's fighter points,
  // or none (the level has no arrival on foot). Level 9 has two arrivals.
  static int arrivalPoint(int mode, int level, bool firstObjectiveCleared);

  Ref<GamePlayManager> gpm;

  void onTriggerEnter(Collider& other) override;

  void Complete();
  void startScene();
  void showAd();
  void changeScene();
  void Fail();
  void startFade();
};

}  // namespace vigil::game
