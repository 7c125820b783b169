/*
 * Moves a shape through the world by sweeping it up, across and down, and returns the new centre
 * with the contact flags. A move first leaves any overlap, then tries the path with the step lift.
 * If that ends on a steep surface that is no step, the path is run again from the same start
 * without the lift. An attempt changes no member, so a rejected one leaves nothing to undo.
 */
#include "physics/CharacterMotion.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "math/Mathf.h"
#include "math/Rotation.h"
#include "physics/PhysicsWorld.h"

namespace vigil {
namespace {

constexpr int MaxSlides = 4;
constexpr int MaxDepenetrations = 4;
constexpr float Tiny = 1e-6f;
constexpr float EdgeProbe = 0.05f;  // how far past a step's edge its top is looked for
const Vec3 Up(0, 1, 0);

}  // namespace

// A surface is walkable when its normal's y reaches the cosine of the slope limit, about 0.707 for
// 45 degrees. Taking Tiny off keeps a slope exactly at the limit walkable despite rounding.
CharacterMotion::CharacterMotion(PhysicsWorld& world, const btConvexShape& shape,
                                 const QueryFilter& filter, const Settings& settings)
    : world_(world),
      shape_(shape),
      filter_(filter),
      settings_(settings),
      minWalkableY_(std::cos(Mathf::clamp(settings.slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad) -
                    Tiny) {
  filter_.triggers = QueryTriggers::Ignore;
  btVector3 lo;
  btVector3 hi;
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  // The box is taken about the origin, so its lowest y negated is the distance from centre to
  // feet.
  depthBelowCentre_ = -lo.y();
}

CharacterMotion::Result CharacterMotion::move(Vec3 from, Vec3 motion) {
  const Vec3 start = depenetrate(from);
  const Vec3 across(motion.x, 0, motion.z);
  const float rise = std::max(motion.y, 0.0f);
  const float fall = std::max(-motion.y, 0.0f);
  const bool stepping = settings_.stepOffset > 0 && glm::dot(across, across) > Tiny * Tiny;
  Attempt a = attempt(start, across, rise, fall, stepping ? settings_.stepOffset : 0);
  // Without a step stepUsed stays zero, so this attempt cannot be judged steep again and its
  // result stands.
  if (a.landedOnSteep) a = attempt(start, across, rise, fall, 0);
  return a.result;
}

CharacterMotion::Attempt CharacterMotion::attempt(Vec3 from, Vec3 across, float rise, float fall,
                                                  float step) {
  uint32_t flags = None;
  Vec3 pos = from;
  std::optional<RaycastHit> met;

  const float lift = rise + step;
  float stepUsed = 0;
  if (lift > 0) {
    const float up = freeDistance(pos, Up, lift, met);
    if (up < rise) flags |= Above;
    // Only the height gained beyond the rise is taken back: with rise 0.2, step 0.3 and 0.4 free,
    // stepUsed is 0.2, and coming down by it leaves the wanted 0.2.
    stepUsed = std::max(up - rise, 0.0f);
    pos += Up * up;
  }

  pos = slide(pos, across, flags);

  const float drop = stepUsed + fall;
  bool landedOnSteep = false;
  // With neither lift nor fall there is no downward sweep, and Below stays unset.
  if (drop > 0) {
    pos -= Up * freeDistance(pos, -Up, drop, met);
    if (met && met->normal.y > 0) {
      flags |= Below;
      // A steep surface within the step height with flat ground just behind it is the edge of
      // a step; anything else is a wall or a slope the lift carried the shape onto.
      const float feet = from.y - depthBelowCentre_;
      landedOnSteep = stepUsed > 0 && !walkable(met->normal) &&
                      (met->point.y - feet > settings_.stepOffset + settings_.skinWidth ||
                       !walkableBehind(*met));
    }
  }
  return {{pos, flags}, landedOnSteep};
}

Vec3 CharacterMotion::slide(Vec3 from, Vec3 motion, uint32_t& flags) {
  Vec3 pos = from;
  Vec3 remaining = motion;
  for (int i = 0; i < MaxSlides; ++i) {
    const float length = glm::length(remaining);
    if (length < Tiny) break;
    const Vec3 direction = remaining / length;
    std::optional<RaycastHit> met;
    const float travelled = freeDistance(pos, direction, length, met);
    pos += direction * travelled;
    if (!met) break;  // nothing in the way
    Vec3 normal = met->normal;
    if (normal.y < -0.1f) {
      flags |= Above;
    } else if (!walkable(normal)) {
      flags |= Sides;
    }
    // Steep surfaces act as walls: the shape neither climbs them nor is pressed down by them.
    if (!walkable(normal)) {
      normal.y = 0;
      // A level ceiling has no horizontal part to slide along, and normalising it would divide by
      // nearly zero.
      if (glm::dot(normal, normal) < Tiny) break;
      normal = glm::normalize(normal);
    }
    const Vec3 rest = direction * (length - travelled);
    // Taking out the part that runs into the surface turns the rest along it: (1, 0, 0) against a
    // walkable normal (-0.6, 0.8, 0) leaves (0.64, 0.48, 0), which climbs.
    remaining = rest - normal * glm::dot(rest, normal);
    if (glm::dot(remaining, motion) <= 0) break;  // never turn back against the move
  }
  return pos;
}

Vec3 CharacterMotion::depenetrate(Vec3 at) {
  Vec3 pos = at;
  for (int i = 0; i < MaxDepenetrations; ++i) {
    const auto found = world_.penetrations(shape_, {pos, Rotation::identity()}, filter_);
    const auto deepest = std::max_element(
        found.begin(), found.end(), [](const auto& a, const auto& b) { return a.depth < b.depth; });
    if (deepest == found.end()) break;
    // One push can change the other overlaps, so they are queried again each round, deepest first.
    pos += deepest->normal * (deepest->depth + 1e-4f);
  }
  return pos;
}

bool CharacterMotion::walkableBehind(const RaycastHit& edge) {
  Vec3 inward(-edge.normal.x, 0, -edge.normal.z);
  if (glm::dot(inward, inward) < Tiny) return true;
  inward = glm::normalize(inward) * EdgeProbe;
  // The ray starts a step offset above a point just inside the edge and reaches EdgeProbe below
  // the edge's height.
  const Vec3 above = edge.point + inward + Up * settings_.stepOffset;
  const auto top = world_.raycast(above, -Up, settings_.stepOffset + EdgeProbe, filter_);
  return top && walkable(top->normal);
}

float CharacterMotion::freeDistance(Vec3 from, Vec3 direction, float distance,
                                    std::optional<RaycastHit>& met) {
  met = world_.sweep(shape_, {from, Rotation::identity()}, direction,
                     distance + settings_.skinWidth, filter_);
  if (!met) return distance;
  // The sweep looks a skin further than asked: with skin 0.08, a hit at 0.4 allows 0.32, and one
  // at 0.05 allows 0 rather than a move backwards.
  return Mathf::clamp(met->distance - settings_.skinWidth, 0.0f, distance);
}

}  // namespace vigil
