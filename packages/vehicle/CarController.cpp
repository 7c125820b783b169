/*
 * Supplies VehicleController with the positions and roles of a car's four wheels, computed from
 * the shared axle settings and its own track width and drive.
 */
#include "vehicle/CarController.h"

namespace vigil {

void CarController::reflect(ClassBuilder& c) {
  VehicleController::reflect(c);
  c.field("trackWidth", &CarController::trackWidth_)
      .field("drive", &CarController::drive_,
             {{"Front", Drive::Front}, {"Rear", Drive::Rear}, {"All", Drive::All}}, "drive");
}

std::vector<VehicleController::Wheel> CarController::layout() const {
  // With the defaults the axles sit at 1.3 and -1.3, and the wheels 0.8 to either side.
  const float front = axleOffset_ + wheelBase_ / 2;
  const float rear = axleOffset_ - wheelBase_ / 2;
  const float side = trackWidth_ / 2;
  // Testing against the opposite axle lets All drive both.
  const bool frontDriven = drive_ != Drive::Rear;
  const bool rearDriven = drive_ != Drive::Front;
  return {{{-side, axleHeight_, front}, true, frontDriven},
          {{side, axleHeight_, front}, true, frontDriven},
          {{-side, axleHeight_, rear}, false, rearDriven},
          {{side, axleHeight_, rear}, false, rearDriven}};
}

}  // namespace vigil
