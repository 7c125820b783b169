#include "autoplay/RouteFollower.h"

#include <glm/geometric.hpp>

#include "autoplay/LaneGraph.h"
#include "autoplay/LineOfSight.h"

namespace vigil::game {
namespace {

constexpr float goalMoved = 2;    // a goal that moved further than this is a new goal
constexpr float reached = 8;      // a lane point this near is passed
constexpr float skipReach = 30;   // a lane point beyond the next one is aimed at from this near
constexpr float strayedOff = 45;  // further than this from the plan: plan again

float flat(Vec3 a, Vec3 b) {
  return glm::length(Vec3(a.x - b.x, 0, a.z - b.z));
}

}  // namespace

const std::vector<Vec3>& RouteFollower::wayAhead(Vec3 position, Vec3 goal) {
  if (!hasGoal_ || flat(goal, goal_) > goalMoved) {
    goal_ = goal;
    hasGoal_ = true;
    replan();
  }
  ahead_.clear();
  if (sight_.clear(position, goal)) {
    replan();
  } else {
    if (next_ < route_.size() && flat(position, route_[next_]) > strayedOff) replan();
    if (!searched_) {
      route_ = streets_().route(position, goal, sight_);
      next_ = 0;
      searched_ = true;
    }
    passReachedPoints(position);
    for (size_t i = next_; i < route_.size(); ++i) ahead_.push_back(route_[i]);
  }
  ahead_.push_back(goal);
  return ahead_;
}

void RouteFollower::passReachedPoints(Vec3 position) {
  while (next_ < route_.size()) {
    const bool near = flat(position, route_[next_]) < reached;
    const bool onwardInSight = next_ + 1 < route_.size() &&
                               flat(position, route_[next_ + 1]) < skipReach &&
                               sight_.clear(position, route_[next_ + 1]);
    if (!near && !onwardInSight) return;
    ++next_;
  }
}

}  // namespace vigil::game
