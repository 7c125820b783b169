#pragma once

#include "vehicle/VehicleController.h"

namespace vigil {

// Four wheels, the front pair steered, driven at the front, the rear or all round. Wheels (and
// wheelVisuals) are front left, front right, rear left, rear right.
class CarController : public VehicleController {
 public:
  enum class Drive { Front, Rear, All };

  static void reflect(ClassBuilder& c);

 protected:
  std::vector<Wheel> layout() const override;

 private:
  float trackWidth_ = 1.6f;  // between the left and right wheels
  Drive drive_ = Drive::Rear;
};

}  // namespace vigil
