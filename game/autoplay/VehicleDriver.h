#pragma once

#include <optional>
#include <vector>

#include "math/Types.h"

namespace vigil {
class GameObject;
}

namespace vigil::game {

class VirtualPad;

// Drives the car or bike along a way with the controller's triggers and stick, as a player
// would: steers at a point a little ahead on the way, holds the speed the bends ahead allow and
// brakes down to it in time, and when the vehicle sticks against something, backs off turning
// away and tries again. Its speed it judges from how far the vehicle moved, as a player does.
class VehicleDriver {
 public:
  static constexpr float cruise = 24;       // m/s on a straight way
  static constexpr float bendSpeed = 7;     // m/s through a right-angle bend
  static constexpr float deceleration = 6;  // m/s² it plans to brake with

  // One frame of driving at game time `now`; `way` runs from the vehicle on, its goal last;
  // `traffic` is how far ahead a car stands in the vehicle's path, if one does.
  void drive(const GameObject& vehicle, const std::vector<Vec3>& way, std::optional<float> traffic,
             double now, VirtualPad& pad);
  // True once after a backing-off manoeuvre ended: the way should be planned again.
  bool backedOff();
  // Forgets the vehicle (another one, or after a pause in driving).
  void reset();

  float speed() const { return speed_; }
  // The speed it wants on the way it was last given.
  float wantedSpeed() const { return wanted_; }

 private:
  void judgeSpeed(Vec3 position, Vec3 forward, double now);
  float speedFor(const std::vector<Vec3>& line, float headingError) const;

  bool tracking_ = false;
  Vec3 lastPosition_{0, 0, 0};
  double lastTime_ = 0;
  float speed_ = 0;
  float wanted_ = 0;
  double stuckSince_ = -1;
  double backingUntil_ = -1;
  float backingSteer_ = 0;
  int backings_ = 0;
  double queuingSince_ = -1;
  bool backedOff_ = false;
};

}  // namespace vigil::game
