#pragma once

#include <functional>
#include <vector>

#include "math/Types.h"

namespace vigil::game {

class LaneGraph;
class LineOfSight;

// The way to a goal for a vehicle: straight at it while nothing fixed stands between, otherwise
// along the city's lanes, planned once and kept while the goal stays where it is. Lane points
// are passed as they are reached or as the one after them comes into sight, and the plan is
// dropped once the goal itself is in sight.
class RouteFollower {
 public:
  using Streets = std::function<const LaneGraph&()>;

  RouteFollower(const LineOfSight& sight, Streets streets)
      : sight_(sight), streets_(std::move(streets)) {}

  // The points still ahead from `position`, the goal last.
  const std::vector<Vec3>& wayAhead(Vec3 position, Vec3 goal);
  // Plans afresh from wherever the vehicle is next asked about (after it backed out of a jam).
  void replan() {
    route_.clear();
    searched_ = false;
  }
  // Whether the way ahead follows a plan along the lanes.
  bool planned() const { return !route_.empty(); }

 private:
  void passReachedPoints(Vec3 position);

  const LineOfSight& sight_;
  Streets streets_;
  Vec3 goal_{0, 0, 0};
  bool hasGoal_ = false;
  std::vector<Vec3> route_;  // lane points of the plan
  bool searched_ = false;    // the lanes were searched for this plan (maybe in vain)
  size_t next_ = 0;          // the first lane point not passed yet
  std::vector<Vec3> ahead_;
};

}  // namespace vigil::game
