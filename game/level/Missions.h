#pragma once

#include <string>

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

class GamePlayManager;

// Hands its text to the briefing box when the player reaches it.
class Missions : public Component {
 public:
  static void reflect(ClassBuilder& c);

  std::string missionTxt;
  Ref<GamePlayManager> gpm;  // found at the start

  void start() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace vigil::game
