#pragma once

#include <cstdint>

#include "core/ObjectId.h"
#include "math/Types.h"

namespace vigil {

// Two colliders touching after a step, named by id (a < b) so that handlers may destroy
// anything. bodyObject is the object of a collider's attached body when that is another object
// than the collider's own (it hears the events too). `ended` marks a pair one of whose
// colliders left the world since the step: it has had its exit.
struct ContactPair {
  ObjectId a;
  ObjectId b;
  // The two slots as one number: live colliders never share a slot, so within one step this
  // names the pair; across steps the generations tell a slot's new collider from its old one.
  uint64_t slots = 0;
  ObjectId bodyObjectA;
  ObjectId bodyObjectB;
  bool trigger = false;
  uint32_t firstPoint = 0;  // into ContactTracker::points()
  uint32_t pointCount = 0;
  Vec3 velocityA{0, 0, 0};  // at the start of the step
  Vec3 velocityB{0, 0, 0};
  bool ended = false;
};

// An exit carries no contact points.
struct ContactEvent {
  enum class Phase { Enter, Stay, Exit };
  Phase phase;
  const ContactPair* pair;
};

}  // namespace vigil
