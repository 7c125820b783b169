#pragma once

#include "vehicle/VehicleController.h"

namespace vigil {

// Two wheels in line, the front one steered and the rear one driven. Nothing holds a bike up
// but its rider: every step it is turned back toward upright, or toward leaning into the turn
// at speed. Wheels (and wheelVisuals) are front, rear.
class MotorbikeController : public VehicleController {
 public:
  MotorbikeController();

  static void reflect(ClassBuilder& c);

  // How far the bike leans now, in degrees; positive to the right.
  float leanAngle() const;

 protected:
  std::vector<Wheel> layout() const override;
  void stabilize(Rigidbody& body, float dt) override;

 private:
  float leanIntoTurns_ = 25;    // degrees at full steer and high speed
  float uprightResponse_ = 10;  // per second: the lean's rate of approach to its target
};

}  // namespace vigil
