#include "physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "physics/BulletConvert.h"
#include "physics/ColliderProxy.h"
#include "physics/CollisionOwner.h"

namespace vigil {
namespace {

uint64_t slotsOf(ObjectId a, ObjectId b) {
  return (uint64_t{a.slot} << 32) | b.slot;
}

const CollisionOwner* ownerOf(const btCollisionObject* object) {
  return static_cast<const CollisionOwner*>(object->getUserPointer());
}

}  // namespace

ContactPair& ContactTracker::pairFor(const ColliderProxy& a, const ColliderProxy& b) {
  const uint64_t slots = slotsOf(a.id(), b.id());
  const auto next = static_cast<uint32_t>(pairs_.size());
  const uint32_t place = index_.findOrAdd(slots, next);
  if (place != next) return pairs_[place];
  ContactPair& pair = pairs_.emplace_back();
  pair.a = a.id();
  pair.b = b.id();
  pair.slots = slots;
  pair.trigger = a.owner().trigger || b.owner().trigger;
  pair.bodyObjectA = a.bodyObject();
  pair.bodyObjectB = b.bodyObject();
  pair.velocityA = a.stepStartVelocity();
  pair.velocityB = b.stepStartVelocity();
  pair.firstPoint = static_cast<uint32_t>(points_.size());
  return pair;
}

void ContactTracker::collect(btDispatcher& dispatcher) {
  std::swap(previous_, pairs_);
  std::swap(previousIndex_, index_);
  pairs_.clear();
  points_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  index_.reset(static_cast<size_t>(manifolds));
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    if (count == 0) continue;
    const CollisionOwner* owner0 = ownerOf(m->getBody0());
    const CollisionOwner* owner1 = ownerOf(m->getBody1());
    if (!owner0 || !owner1) continue;
    // The points of a manifold nearly always share one pair of children, and so one pair of
    // colliders: a point belongs with the one before when it has the same children.
    const bool trigger = owner0->trigger || owner1->trigger;
    ContactPair* pair = nullptr;
    int index0 = -2;
    int index1 = -2;
    bool swapped = false;
    for (int j = 0; j < count; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > ContactOffset) continue;
      if (!pair || pt.m_index0 != index0 || pt.m_index1 != index1) {
        const ColliderProxy* c0 = owner0->colliderAt(pt.m_index0);
        const ColliderProxy* c1 = owner1->colliderAt(pt.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        swapped = c1->id() < c0->id();
        if (swapped) std::swap(c0, c1);
        index0 = pt.m_index0;
        index1 = pt.m_index1;
        pair = &pairFor(*c0, *c1);
        if (trigger) break;  // nobody hears a trigger's points
        if (pair->firstPoint + pair->pointCount != points_.size()) {
          // Points of the pair came earlier from another manifold: they move behind the others
          // so that the pair's points stay together.
          const uint32_t first = pair->firstPoint;
          pair->firstPoint = static_cast<uint32_t>(points_.size());
          for (uint32_t p = 0; p < pair->pointCount; ++p) {
            const Point copy = points_[first + p];
            points_.push_back(copy);
          }
        }
      }
      // Bullet's normal points from body 1 toward body 0.
      const Vec3 normal = toVec3(pt.m_normalWorldOnB);
      points_.push_back(
          {(toVec3(pt.getPositionWorldOnA()) + toVec3(pt.getPositionWorldOnB())) * 0.5f,
           swapped ? -normal : normal, pt.getDistance()});
      ++pair->pointCount;
    }
  }
}

const std::vector<ContactEvent>& ContactTracker::update(btDispatcher& dispatcher) {
  collect(dispatcher);
  events_.clear();
  // A slot taken over by another collider since the step before makes another pair; pairs
  // ended by a removal have had their exits.
  const auto same = [](const ContactPair& x, const ContactPair& y) {
    return x.a == y.a && x.b == y.b;
  };
  for (const ContactPair& old : previous_) {
    const uint32_t now = index_.find(old.slots);
    if (!old.ended && (now == PairIndex::None || !same(pairs_[now], old))) {
      events_.push_back({ContactEvent::Phase::Exit, &old});
    }
  }
  for (const ContactPair& now : pairs_) {
    const uint32_t old = previousIndex_.find(now.slots);
    const bool stays = old != PairIndex::None && same(previous_[old], now) && !previous_[old].ended;
    events_.push_back({stays ? ContactEvent::Phase::Stay : ContactEvent::Phase::Enter, &now});
  }
  return events_;
}

std::vector<ContactPair> ContactTracker::remove(ObjectId collider) {
  std::vector<ContactPair> ended;
  for (ContactPair& p : pairs_) {
    if (p.ended || (p.a != collider && p.b != collider)) continue;
    p.ended = true;
    ended.push_back(p);
  }
  return ended;
}

}  // namespace vigil
