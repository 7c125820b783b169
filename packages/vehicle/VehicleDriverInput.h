#pragma once

#include "core/ClassBuilder.h"
#include "core/Component.h"

namespace vigil {

// Feeds the vehicle controller on its object every frame from the keyboard (W/S or the up and
// down arrows drive and reverse, A/D or the side arrows steer, Space brakes), a game controller
// (right trigger drives, left trigger reverses, the left stick steers, A brakes) and on-screen
// pedals, which bind their press and release to "Accelerate", "Reverse" and "Brake" with a bool.
class VehicleDriverInput : public Component {
 public:
  static void reflect(ClassBuilder& c);

  void accelerate(bool held) { accelerate_ = held; }
  void reverse(bool held) { reverse_ = held; }
  void brake(bool held) { brake_ = held; }

  void update() override;

 private:
  bool accelerate_ = false;
  bool reverse_ = false;
  bool brake_ = false;
};

}  // namespace vigil
