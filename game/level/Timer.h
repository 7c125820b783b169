#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class Text;
}  // namespace vigil

namespace vigil::game {

// The countdown of a timed level: the level's time limit counted down in game time and shown
// as minutes and seconds. With one second or less left the level is lost (through the shared
// fail flag, which the gameplay manager turns into the fail panel).
class Timer : public Component {
 public:
  static void reflect(ClassBuilder& c);

  // Seconds a level has.
  static float limitFor(int level);

  float timeLeft = 300;
  bool stop = false;
  float minutes = 0;
  float seconds = 0;
  Ref<Text> text;

  void start() override;
  void update() override;

  void startTimer(float from);

 private:
  void countDown();
  void show();
  Routine keepShowing();
};

}  // namespace vigil::game
