#pragma once

namespace vigil {

// What the driver asks of a vehicle: throttle -1 (full reverse) to 1 (full ahead), brake 0 to 1,
// steer -1 (full left) to 1 (full right).
struct VehicleInput {
  float throttle = 0;
  float brake = 0;
  float steer = 0;
};

}  // namespace vigil
