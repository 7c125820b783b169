#include "autoplay/LineOfSight.h"

#include <glm/geometric.hpp>

#include "physics/Collider.h"
#include "physics/Physics.h"

namespace vigil::game {
namespace {

// A ray that meets something that moves goes on behind it, this many times at most.
constexpr int passesThroughMovers = 8;
constexpr float beyondHit = 0.05f;

bool fixed(const Collider& c) {
  return !c.attachedRigidbody() && !c.isController();
}

}  // namespace

bool LineOfSight::clear(Vec3 from, Vec3 to) const {
  Vec3 along = to - from;
  along.y = 0;
  const float length = glm::length(along);
  if (length < 1e-3f) return true;
  const Vec3 up(0, height_, 0);
  const Vec3 side = Vec3(along.z, 0, -along.x) / length * halfWidth_;
  return rayClear(from + up, to + up) && rayClear(from + up + side, to + up + side) &&
         rayClear(from + up - side, to + up - side);
}

bool LineOfSight::rayClear(Vec3 from, Vec3 to) const {
  const float length = glm::length(to - from);
  if (length < 1e-3f) return true;
  const Vec3 direction = (to - from) / length;
  Vec3 origin = from;
  float left = length;
  for (int pass = 0; pass < passesThroughMovers && left > 0; ++pass) {
    const auto hit = Physics::raycast(origin, direction, left, AllLayers, QueryTriggers::Ignore);
    if (!hit || !hit->collider) return true;
    if (fixed(*hit->collider)) return false;
    origin = hit->point + direction * beyondHit;
    left -= hit->distance + beyondHit;
  }
  return true;
}

}  // namespace vigil::game
