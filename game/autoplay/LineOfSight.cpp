#include "autoplay/LineOfSight.h"

#include <array>
#include <glm/geometric.hpp>

#include "physics/Collider.h"
#include "physics/Physics.h"

namespace vigil::game {
namespace {

// Above the kerbs and pavements, and about a car's roof.
constexpr std::array<float, 2> heights = {0.45f, 1.2f};
// Across the width: the middle, halfway out and the edges.
constexpr std::array<float, 5> across = {0, -0.5f, 0.5f, -1, 1};
// A ray that meets something that moves goes on behind it, this many times at most.
constexpr int passesThroughMovers = 8;
constexpr float beyondHit = 0.05f;
constexpr float groundSearch = 5;

bool fixed(const Collider& c) {
  return !c.attachedRigidbody() && !c.isController();
}

}  // namespace

bool LineOfSight::clear(Vec3 from, Vec3 to) const {
  Vec3 along = to - from;
  along.y = 0;
  const float length = glm::length(along);
  if (length < 1e-3f) return true;
  const Vec3 side = Vec3(along.z, 0, -along.x) / length * halfWidth_;
  for (float h : heights) {
    for (float a : across) {
      if (a != 0 && halfWidth_ <= 0) continue;
      const Vec3 start = from + Vec3(0, h, 0) + side * a;
      const Vec3 end = to + Vec3(0, h, 0) + side * a;
      const float reach = glm::length(end - start);
      if (fixedHit(start, (end - start) / reach, reach)) return false;
    }
  }
  return true;
}

Vec3 LineOfSight::groundBelow(Vec3 place) {
  const auto hit = fixedHit(place, Vec3(0, -1, 0), groundSearch);
  return hit ? place - Vec3(0, *hit, 0) : place;
}

std::optional<float> LineOfSight::fixedHit(Vec3 from, Vec3 direction, float length) {
  Vec3 origin = from;
  float travelled = 0;
  for (int pass = 0; pass < passesThroughMovers && travelled < length; ++pass) {
    const auto hit =
        Physics::raycast(origin, direction, length - travelled, AllLayers, QueryTriggers::Ignore);
    if (!hit || !hit->collider) return std::nullopt;
    if (fixed(*hit->collider)) return travelled + hit->distance;
    origin = hit->point + direction * beyondHit;
    travelled += hit->distance + beyondHit;
  }
  return std::nullopt;
}

}  // namespace vigil::game
