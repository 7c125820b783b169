/*
 * Steers toward the waypoint numbered num and picks the next number on arrival. start chooses the
 * first number, update decides each frame between walking and picking, and Move does the walking.
 * Positions are read from the path's children anew each time, so waypoints may move while the
 * walker is under way.
 */
#include "actors/MyWayPoint.h"

#include <algorithm>
#include <string>

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "math/Random.h"

namespace vigil::game {

void MyWayPoint::reflect(ClassBuilder& c) {
  c.field("path", &MyWayPoint::path)
      .field("waypoints", &MyWayPoint::waypoints)
      .field("minDistance", &MyWayPoint::minDistance)
      .field("speed", &MyWayPoint::speed)
      .field("rand", &MyWayPoint::rand)
      .field("reverse", &MyWayPoint::reverse)
      .field("gpm", &MyWayPoint::gpm)
      .method("Move", &MyWayPoint::Move);
}

int MyWayPoint::waypointCount() const {
  return path ? static_cast<int>(path->childCount()) : 0;
}

Vec3 MyWayPoint::waypoint(int index) const {
  return path->child(static_cast<size_t>(index)).transform().position();
}

// A random pick never names a waypoint the path does not have.
int MyWayPoint::randomCount() const {
  return std::min(static_cast<int>(waypoints.size()), waypointCount());
}

void MyWayPoint::start() {
  // With an empty path and reverse this gives -1, which the range checks in update and Move turn
  // into standing still.
  num = reverse ? waypointCount() - 1 : 0;
  const std::string where = "MyWayPoint " + gameObject().path() + ": ";
  if (waypointCount() == 0) {
    Log::error(where + "its path has no waypoints; it stands still");
  } else if (rand && static_cast<int>(waypoints.size()) > waypointCount()) {
    Log::error(where + "waypoints lists " + std::to_string(waypoints.size()) +
               " entries but its path has " + std::to_string(waypointCount()) +
               "; it picks among those");
  }
}

void MyWayPoint::update() {
  const int count = waypointCount();
  if (num < 0 || num >= count) return;
  const float d = glm::distance(transform().position(), waypoint(num));
  if (!go) return;
  // The frame of arrival only picks the next waypoint; walking goes on in the next frame.
  if (d > minDistance) {
    Move();
    return;
  }
  if (rand) {
    num = Random::global().range(0, randomCount());
  } else if (reverse) {
    // Wraps from the first waypoint to the last: with four waypoints the order is 3, 2, 1, 0, 3.
    num = num == 0 ? count - 1 : num - 1;
  } else if (num == count - 1) {
    Log::info("outside");
    // The walk ends here, but num is back at the first waypoint, so setting go again starts a new
    // round from there.
    go = false;
    num = 0;
  } else {
    num += 1;
  }
}

// One frame's walk toward the waypoint, never past it, so a short frame or a small arrival
// radius cannot leave the walker stepping to and fro over it.
void MyWayPoint::Move() {
  // Move can also be called by its reflected name, without the checks in update, so it tests the
  // index itself.
  if (num < 0 || num >= waypointCount()) return;
  const Vec3 target = waypoint(num);
  Transform& t = transform();
  t.lookAt(target);
  // At speed 3 and a frame of 0.02 s the step is 0.06, but with 0.04 left to go it is 0.04. The
  // turn comes first because the step runs along the object's own z axis.
  const float step = std::min(speed * Time::deltaTime(), glm::distance(t.position(), target));
  t.translate({0, 0, step});
}

}  // namespace vigil::game
