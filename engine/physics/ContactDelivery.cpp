/*
 * Turns a contact event into hook calls on the components of both sides. Each side is first
 * checked against its cached listeners, then its own object and its body's object are walked in
 * that order. The two sides share one pair, so the second gets swapped velocities and turned
 * normals.
 */
#include "physics/ContactDelivery.h"

#include <optional>

#include "core/ComponentType.h"
#include "core/GameObject.h"
#include "physics/Collider.h"
#include "physics/ColliderProxy.h"
#include "physics/Collision.h"

namespace vigil {
namespace {

using Phase = ContactEvent::Phase;

// Exit leaves the switch for the final return, so the function returns a hook on every path.
Hook hookFor(Phase phase, bool trigger) {
  switch (phase) {
    case Phase::Enter:
      return trigger ? Hook::OnTriggerEnter : Hook::OnCollisionEnter;
    case Phase::Stay:
      return trigger ? Hook::OnTriggerStay : Hook::OnCollisionStay;
    case Phase::Exit:
      break;
  }
  return trigger ? Hook::OnTriggerExit : Hook::OnCollisionExit;
}

void call(Component& c, Phase phase, Collider& other) {
  switch (phase) {
    case Phase::Enter:
      return c.onTriggerEnter(other);
    case Phase::Stay:
      return c.onTriggerStay(other);
    case Phase::Exit:
      return c.onTriggerExit(other);
  }
}

void call(Component& c, Phase phase, const Collision& collision) {
  switch (phase) {
    case Phase::Enter:
      return c.onCollisionEnter(collision);
    case Phase::Stay:
      return c.onCollisionStay(collision);
    case Phase::Exit:
      return c.onCollisionExit(collision);
  }
}

// One event as seen by `self`, so that the sending code need not know which of the pair it serves.
struct Side {
  Collider& self;
  Collider& other;
  ObjectId bodyObject;
  Vec3 selfVelocity;
  Vec3 otherVelocity;
  bool flipNormals;
};

Collision collisionFor(const Side& side, const ContactPair& pair,
                       const std::vector<ContactTracker::Point>& points) {
  std::vector<ContactPoint> contacts;
  contacts.reserve(pair.pointCount);
  for (uint32_t i = 0; i < pair.pointCount; ++i) {
    // All pairs share one list of points and each owns a run of it: firstPoint 6 with pointCount 2
    // means points 6 and 7.
    const ContactTracker::Point& p = points[pair.firstPoint + i];
    contacts.push_back({p.position, side.flipNormals ? -p.normal : p.normal, p.separation,
                        &side.self, &side.other});
  }
  // Falling at (0, -5, 0) onto something at rest, this side hears (0, 5, 0).
  return {side.other, side.otherVelocity - side.selfVelocity, std::move(contacts)};
}

void sendSide(const Side& side, const ContactEvent& event,
              const std::vector<ContactTracker::Point>& points, Hook hook) {
  const ContactPair& pair = *event.pair;
  GameObject* targets[2] = {&side.self.gameObject(),
                            static_cast<GameObject*>(Object::resolve(side.bodyObject))};
  // Built when the first listener turns up and shared by the rest of this side, so a pair nobody
  // hears copies no contacts.
  std::optional<Collision> collision;
  for (GameObject* target : targets) {
    if (!target || !target->activeInHierarchy()) continue;
    // By index: a handler may add components.
    for (size_t i = 0; i < target->components().size(); ++i) {
      Component& c = *target->components()[i];
      // Asked right before each call, because an earlier handler may have disabled this component.
      if (!c.isActiveAndEnabled() || !has(c.type().hooks, hook)) continue;
      if (pair.trigger) {
        call(c, event.phase, side.other);
      } else {
        if (!collision) {
          // An exit has nothing touching any more, so it carries zero velocity and no contacts.
          collision.emplace(event.phase == Phase::Exit ? Collision(side.other, {0, 0, 0}, {})
                                                       : collisionFor(side, pair, points));
        }
        call(c, event.phase, *collision);
      }
    }
  }
}

}  // namespace

// Whether anything on the collider's side overrides the hook; the exits of a collider that
// left the world (no proxy) look at every component instead.
bool ContactDelivery::mayHear(const Collider& c, Hook hook, std::optional<uint64_t> step) {
  const ColliderProxy* proxy = c.proxy();
  // This only rules out sides with no listener; sendSide() still tests each component.
  return !step || !proxy || has(proxy->listeners(*step), hook);
}

void ContactDelivery::send(const ContactEvent& event,
                           const std::vector<ContactTracker::Point>& points,
                           std::optional<uint64_t> step) {
  // Pairs name colliders and game objects by id, and an id never names anything else.
  const ContactPair& p = *event.pair;
  auto* a = static_cast<Collider*>(Object::resolve(p.a));
  auto* b = static_cast<Collider*>(Object::resolve(p.b));
  // If either collider no longer exists, neither side is told, since a hook needs a living other.
  if (!a || !b) return;
  const Hook hook = hookFor(event.phase, p.trigger);
  if (mayHear(*a, hook, step)) {
    sendSide({*a, *b, p.bodyObjectA, p.velocityA, p.velocityB, false}, event, points, hook);
  }
  if (mayHear(*b, hook, step)) {
    // The stored normals are passed unchanged to the first side, so this one gets them negated.
    sendSide({*b, *a, p.bodyObjectB, p.velocityB, p.velocityA, true}, event, points, hook);
  }
}

}  // namespace vigil
