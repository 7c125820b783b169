#pragma once

#include <cstdint>
#include <vector>

#include "physics/ContactEvent.h"
#include "physics/PairIndex.h"

class btDispatcher;

namespace vigil {

class ColliderProxy;

// The touching collider pairs of the last step, and what changed since the step before.
class ContactTracker {
 public:
  // Contact points closer than this count as touching.
  static constexpr float ContactOffset = 0.01f;

  struct Point {
    Vec3 position;
    Vec3 normal;  // from collider b toward collider a
    float separation;
  };

  // Reads the pairs touching after a step: exits first, then enters and stays, each in the
  // order Bullet keeps its contacts in (the same in every run of the same scene). The events
  // and the pairs they point at last until the next update; a pair whose collider is removed
  // meanwhile is marked ended, not dropped.
  const std::vector<ContactEvent>& update(btDispatcher& dispatcher);
  // Ends every pair of the collider and returns them, for their exits.
  std::vector<ContactPair> remove(ObjectId collider);
  const std::vector<Point>& points() const { return points_; }

 private:
  void collect(btDispatcher& dispatcher);
  // A new pair for the colliders, or the one already found for them this step.
  ContactPair& pairFor(const ColliderProxy& a, const ColliderProxy& b);

  std::vector<ContactPair> pairs_;  // this step's
  std::vector<ContactPair> previous_;
  PairIndex index_;
  PairIndex previousIndex_;
  std::vector<Point> points_;
  std::vector<ContactEvent> events_;
};

}  // namespace vigil
