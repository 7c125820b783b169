#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

class GamePlayManager;

// Switches on the chosen level of the gameplay scene: its content, the avatar it begins with
// and that avatar's controls, placed at the level's start point. Also holds the scene's tables
// of level roots and start points for the gameplay manager and the destination points.
class LevelManager : public Component {
 public:
  static void reflect(ClassBuilder& c);

  // Forced over the menus' choice when testMode is on.
  int level = 1;
  int character = 1;
  int mode = 1;
  bool testMode = false;

  Ref<GamePlayManager> gpm;
  // Indexed by level number, except that level 1 uses entry 0: entry 1 is never used.
  std::vector<Ref<GameObject>> levels;
  std::vector<Ref<GameObject>> levelsBike;
  // Entry 10 is where the car comes back in the middle of level 9.
  std::vector<Ref<GameObject>> startingPointsCar;
  std::vector<Ref<GameObject>> startingPointsCarBike;
  // Where the hero lands on leaving the vehicle (see DestinationPoint).
  std::vector<Ref<GameObject>> startingPointsFighter;

  void awake() override;
  void start() override;

  void loadLevel();
};

}  // namespace vigil::game
