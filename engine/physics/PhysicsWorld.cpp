/*
 * Owns the Bullet world and keeps it in line with the game's Rigidbodies and Colliders, each tied
 * to it by a proxy. A fixed step takes up moved transforms, rebuilds changed bodies, simulates,
 * writes the bodies back to their transforms and then delivers contact events. Between steps,
 * adding, removing or changing a component places the colliders concerned again, either in the
 * compound of the nearest body above or as objects of their own. Queries call flush() first but
 * not syncTransforms(), so a transform moved since the last sync is still found at its old place.
 */
#include "physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "core/GameObject.h"
#include "core/Log.h"
#include "math/Rotation.h"
#include "physics/BodyProxy.h"
#include "physics/BoxCollider.h"
#include "physics/BulletConvert.h"
#include "physics/CapsuleCollider.h"
#include "physics/CharacterController.h"
#include "physics/Collider.h"
#include "physics/ColliderProxy.h"
#include "physics/ContactDelivery.h"
#include "physics/ContactTracker.h"
#include "physics/MeshCollider.h"
#include "physics/PairFilter.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "physics/WorldQueries.h"
#include "scene_io/ComponentRegistry.h"

namespace vigil {
namespace {

PhysicsWorld* currentWorld = nullptr;

// Enabled on an object whose own flag and every ancestor's are set, and not being destroyed:
// asked while a deactivation or destroy is still on its way down the tree.
bool staysInWorld(const Collider& c) {
  if (!c.enabled() || c.gameObject().isDestroying()) return false;
  for (const GameObject* at = &c.gameObject(); at; at = at->parent()) {
    if (!at->activeSelf()) return false;
  }
  return true;
}

}  // namespace

// The Bullet parts are built from one another, and members are initialized in the order the class
// declares them, so that order must match this list. It also makes the world go before the parts
// it points to.
PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())),
      contacts_(std::make_unique<ContactTracker>()),
      queries_(std::make_unique<WorldQueries>(*world_)) {
  // Entry n is the mask of layers that layer n collides with; at the start that is all of them.
  layerMatrix_.fill(AllLayers);
  world_->setGravity(toBt(gravity_));
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static objects' bounds are updated when they move, not every step.
  world_->setForceUpdateAllAabbs(false);
  // The newer world takes over as the current one even after this error.
  if (currentWorld) Log::error("a second physics world was created while one exists");
  currentWorld = this;
}

PhysicsWorld::~PhysicsWorld() {
  // The proxies belong to the components, which can outlive the world, so they are cut loose while
  // it still exists.
  for (ColliderProxy* c : colliders_) c->detachWorld();
  for (BodyProxy* b : bodies_) b->detachWorld();
  // A later world may have taken over as current, and then its entry must stay.
  if (currentWorld == this) currentWorld = nullptr;
}

PhysicsWorld* PhysicsWorld::current() {
  return currentWorld;
}

void PhysicsWorld::registerComponents(ComponentRegistry& registry) {
  registry.add<Rigidbody>("Rigidbody");
  registry.add<BoxCollider>("BoxCollider");
  registry.add<SphereCollider>("SphereCollider");
  registry.add<CapsuleCollider>("CapsuleCollider");
  registry.add<MeshCollider>("MeshCollider");
  registry.add<CharacterController>("CharacterController");
}

// --- the step --------------------------------------------------------------------------------

void PhysicsWorld::fixedStep(float dt) {
  // Transforms are synced before the flush because a sync can itself release bodies that need
  // rebuilding.
  syncTransforms();
  flush();
  // Solving the contacts changes the velocities, so those a ContactPair reports must be saved
  // before the step.
  for (BodyProxy* b : bodies_) b->saveStepStartVelocity();
  // With 0 substeps Bullet advances once by exactly dt, instead of saving up time and
  // interpolating.
  world_->stepSimulation(dt, 0);
  // Transforms are written before the events go out, so handlers see the poses the step ended
  // with.
  for (BodyProxy* b : bodies_) b->writeToTransform();
  deliver(contacts_->update(*dispatcher_), ++steps_);
}

void PhysicsWorld::syncTransforms() {
  // Taking a collider up never moves it between the polled and the watched ones (only a body
  // coming or going does), so the list holds still; indices survive a push all the same.
  for (size_t i = 0; i < polled_.size(); ++i) sync(*polled_[i]);
  // Changes reported during the loop go into the other list and wait for the next sync, so the
  // list being walked does not grow.
  std::swap(changed_, draining_);
  for (const ObjectId id : draining_) {
    // Only game objects are watched, and an id never names anything else.
    const auto* object = static_cast<const GameObject*>(Object::resolve(id));
    if (!object) continue;
    for (Collider* c : object->getComponents<Collider>()) {
      const ColliderProxy* p = c->proxy_.get();
      // The change was noted earlier: by now the collider may have lost its proxy, or be polled
      // and so already synced above.
      if (p && p->world() == this && p->tracking() == ColliderProxy::Tracking::OnChange) {
        sync(*c->proxy_);
      }
    }
  }
  draining_.clear();
  for (BodyProxy* b : bodies_) {
    if (b->layer() != b->rigidbody().gameObject().layer()) b->release();
    if (b->syncFromTransform() && b->scaleChanged()) {
      b->release();
      // The colliders in the compound have the body's scale in their shapes, so these are built
      // again along with it.
      for (ColliderProxy* c : b->colliders()) c->buildShape();
    }
  }
}

void PhysicsWorld::sync(ColliderProxy& c) {
  // A new layer changes only whom the collider may meet, so it joins again with the shape it has;
  // a new scale needs a new shape.
  if (c.layer() != c.collider().gameObject().layer()) {
    rejoin(c);
  } else if (c.syncFromTransform() && c.scaleChanged()) {
    reshape(c.collider());
  }
}

void PhysicsWorld::watch(GameObject& object) {
  // Counts the watches on an object, so that two colliders on it share one watcher: it is set when
  // the count goes from 0 to 1 and taken off when unwatch() brings it back to 0.
  if (watched_[&object]++ == 0) object.setWatcher(this);
}

void PhysicsWorld::unwatch(GameObject& object) {
  const auto it = watched_.find(&object);
  if (it == watched_.end() || --it->second > 0) return;
  watched_.erase(it);
  object.setWatcher(nullptr);
}

void PhysicsWorld::objectChanged(GameObject& object) {
  // The id is kept rather than a pointer, because the object may be destroyed before the next
  // sync, where the id then resolves to null.
  changed_.push_back(object.id());
}

void PhysicsWorld::flush() {
  // Queries call this each time, so the flag spares them a walk over the bodies when nothing has
  // changed.
  if (!bodiesChanged_) return;
  for (BodyProxy* b : bodies_) {
    if (b->dirty()) b->rebuild();
  }
  bodiesChanged_ = false;
}

void PhysicsWorld::deliver(const std::vector<ContactEvent>& events, std::optional<uint64_t> step) {
  for (const ContactEvent& e : events) {
    // A handler may have taken one of the colliders out since the step.
    if (e.phase != ContactEvent::Phase::Exit && e.pair->ended) continue;
    ContactDelivery::send(e, contacts_->points(), step);
  }
}

void PhysicsWorld::wakeTouching(const std::vector<ContactPair>& pairs) {
  // A sleeping body is not simulated, so one resting on a collider that has just gone would hang
  // in the air unless woken.
  for (const ContactPair& p : pairs) {
    for (const ObjectId id : {p.a, p.b}) {
      // Pairs hold collider ids only, and an id never names anything else.
      const auto* c = static_cast<const Collider*>(Object::resolve(id));
      if (c && c->proxy_ && c->proxy_->attachedBody()) {
        c->proxy_->attachedBody()->body().activate(true);
      }
    }
  }
}

// --- colliders and bodies --------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& collider) {
  collider.proxy_.reset(std::make_unique<ColliderProxy>(*this, collider));
  place(*collider.proxy_);
}

void PhysicsWorld::removeCollider(Collider& collider) {
  // These are copies of the pairs, so they stay valid if a handler removes further colliders. The
  // exits below point into this vector, which must not change until they are delivered.
  const std::vector<ContactPair> ended = contacts_->remove(collider.id());
  // The collider leaves the world before any handler runs, and wakeTouching() then skips it for
  // want of a proxy.
  collider.proxy_.reset();
  wakeTouching(ended);
  std::vector<ContactEvent> exits;
  exits.reserve(ended.size());
  for (const ContactPair& p : ended) exits.push_back({ContactEvent::Phase::Exit, &p});
  deliver(exits, std::nullopt);
}

void PhysicsWorld::reshape(Collider& collider) {
  ColliderProxy& p = *collider.proxy_;
  // The collider leaves before its shape is replaced, so that nothing in the world still uses the
  // old one.
  p.leave();
  p.buildShape();
  place(p);
}

void PhysicsWorld::refilter(Collider& collider) {
  rejoin(*collider.proxy_);
}

void PhysicsWorld::rejoin(ColliderProxy& collider) {
  collider.leave();
  place(collider);
}

void PhysicsWorld::place(ColliderProxy& proxy) {
  const Collider& c = proxy.collider();
  // A controller is never attached to a body, even with a Rigidbody on its own object or above.
  BodyProxy* body = c.isController() ? nullptr : nearestBody(c.gameObject());
  if (body && c.isConcave()) {
    Log::warning(c.type().name + " on " + c.gameObject().path() +
                 " is concave and cannot move with the Rigidbody above it; it stays static");
    body = nullptr;
  }
  // A solid collider becomes part of the body's compound. A trigger keeps an object of its own but
  // is told the body it moves with; with no body the same call gets null.
  if (body && !c.isTrigger()) {
    proxy.joinCompound(*body);
  } else {
    proxy.standAlone(body);
  }
}

BodyProxy* PhysicsWorld::nearestBody(const GameObject& object) const {
  for (const GameObject* at = &object; at; at = at->parent()) {
    // The search starts at the object itself and passes over a Rigidbody without a proxy, so a
    // body that is not in the world does not hide one further up.
    if (const auto* rb = at->getComponent<Rigidbody>(); rb && rb->proxy_) return rb->proxy_.get();
  }
  return nullptr;
}

void PhysicsWorld::adoptInto(BodyProxy& body, const GameObject& object) {
  for (Collider* c : object.getComponents<Collider>()) {
    // The nearest body decides: with bodies on a parent and its child, adding the parent's leaves
    // the child's colliders with the child. Colliders already attached to this body are left
    // alone.
    if (c->proxy_ && !c->isController() && c->proxy_->attachedBody() != &body &&
        nearestBody(object) == &body) {
      rejoin(*c->proxy_);
    }
  }
  for (size_t i = 0; i < object.childCount(); ++i) adoptInto(body, object.child(i));
}

void PhysicsWorld::addBody(Rigidbody& rigidbody) {
  // The proxy must exist before adoptInto() runs, since nearestBody() finds only bodies that have
  // one.
  rigidbody.proxy_.reset(std::make_unique<BodyProxy>(*this, rigidbody));
  adoptInto(*rigidbody.proxy_, rigidbody.gameObject());
}

void PhysicsWorld::removeBody(Rigidbody& rigidbody) {
  const BodyProxy* body = rigidbody.proxy_.get();
  std::vector<ColliderProxy*> attached;
  // The attached colliders are gathered before the reset, while the pointer they are compared with
  // is still valid. Placing them must wait until after it, or nearestBody() would find this same
  // body again.
  for (ColliderProxy* c : colliders_) {
    if (c->attachedBody() == body) attached.push_back(c);
  }
  rigidbody.proxy_.reset();
  // Colliders that stay go to the next body up, or become static; the others are on their way
  // out and leave with their own onDisable.
  for (ColliderProxy* c : attached) {
    if (staysInWorld(c->collider())) place(*c);
  }
}

void PhysicsWorld::bodySettingsChanged(BodyProxy& body) {
  body.release();
}

// --- settings --------------------------------------------------------------------------------

void PhysicsWorld::setGravity(Vec3 gravity) {
  gravity_ = gravity;
  world_->setGravity(toBt(gravity));
  // Bullet passes the new gravity only to awake bodies.
  for (BodyProxy* b : bodies_) {
    if (b->isDynamic() && b->rigidbody().useGravity()) b->body().setGravity(toBt(gravity));
  }
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  // layerBit() wraps its argument, so without this check layer 32 would silently change layer 0.
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::error("layer collision " + std::to_string(a) + "/" + std::to_string(b) +
               " names a layer outside 0-31");
    return;
  }
  // Both entries change together to keep the matrix symmetric: parting layers 3 and 5 clears bit 5
  // in entry 3 and bit 3 in entry 5.
  const auto ia = static_cast<size_t>(a);
  const auto ib = static_cast<size_t>(b);
  if (collide) {
    layerMatrix_[ia] |= layerBit(b);
    layerMatrix_[ib] |= layerBit(a);
  } else {
    layerMatrix_[ia] &= ~layerBit(b);
    layerMatrix_[ib] &= ~layerBit(a);
  }
  // Bullet keeps the pairs it already has; everything joins again to be filtered anew.
  for (ColliderProxy* c : colliders_) {
    // Colliders inside a compound have no object of their own to rejoin; releasing their body
    // covers them.
    if (c->object()) rejoin(*c);
  }
  for (BodyProxy* body : bodies_) body->release();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  return (layersTouchedBy(a) & layerBit(b)) != 0;
}

// --- queries ---------------------------------------------------------------------------------

QueryFilter PhysicsWorld::resolved(const QueryFilter& filter) const {
  QueryFilter f = filter;
  // Settled here so that WorldQueries is given a definite choice; the caller's filter stays as it
  // was.
  if (f.triggers == QueryTriggers::UseGlobal) {
    f.triggers = queriesHitTriggers_ ? QueryTriggers::Collide : QueryTriggers::Ignore;
  }
  return f;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                const QueryFilter& filter) {
  // The test is on the squared length, so directions shorter than about 1e-6 are turned away
  // before normalizing could divide by almost zero. Writing the distance test as a negation also
  // rejects NaN, while infinity passes.
  if (glm::dot(direction, direction) < 1e-12f || !(maxDistance > 0)) return std::nullopt;
  flush();
  return queries_->raycast(origin, glm::normalize(direction), maxDistance, resolved(filter));
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius,
                                                   const QueryFilter& filter) {
  flush();
  btSphereShape sphere(radius);
  std::vector<ColliderProxy*> found;
  queries_->contacts(sphere, {center, Rotation::identity()}, resolved(filter),
                     [&found](ColliderProxy& c, Vec3, float distance) {
                       // Touching exactly, at distance 0, counts as overlap here, unlike in
                       // penetrations().
                       if (distance <= 0) found.push_back(&c);
                     });
  // One collider can be reported at several points. Sorting puts its repeats side by side, as
  // unique() needs, and going by id rather than address keeps the order independent of memory
  // layout.
  std::sort(found.begin(), found.end(),
            [](const ColliderProxy* x, const ColliderProxy* y) { return x->id() < y->id(); });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<Collider*> out;
  out.reserve(found.size());
  for (ColliderProxy* c : found) out.push_back(&c->collider());
  return out;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction,
                                                   float maxDistance, const QueryFilter& filter) {
  const btSphereShape sphere(radius);
  return sweep(sphere, {origin, Rotation::identity()}, direction, maxDistance, filter);
}

std::optional<RaycastHit> PhysicsWorld::capsuleCast(Vec3 point1, Vec3 point2, float radius,
                                                    Vec3 direction, float maxDistance,
                                                    const QueryFilter& filter) {
  const Vec3 axis = point2 - point1;
  // Bullet's capsule stands along y, and its height is the distance between the end spheres'
  // centres. Points (0,0,0) and (0,2,0) with radius 0.5 give height 2, 3 from tip to tip, centred
  // at (0,1,0).
  const btCapsuleShape capsule(radius, glm::length(axis));
  const Pose from{(point1 + point2) * 0.5f, Rotation::fromToRotation({0, 1, 0}, axis)};
  return sweep(capsule, from, direction, maxDistance, filter);
}

std::optional<RaycastHit> PhysicsWorld::sweep(const btConvexShape& shape, const Pose& from,
                                              Vec3 direction, float maxDistance,
                                              const QueryFilter& filter) {
  if (glm::dot(direction, direction) < 1e-12f || !(maxDistance > 0)) return std::nullopt;
  flush();
  return queries_->sweep(shape, from, glm::normalize(direction), maxDistance, resolved(filter));
}

std::vector<PhysicsWorld::Penetration> PhysicsWorld::penetrations(const btConvexShape& shape,
                                                                  const Pose& pose,
                                                                  const QueryFilter& filter) {
  flush();
  std::vector<Penetration> out;
  queries_->contacts(shape, pose, resolved(filter), [&out](ColliderProxy& c, Vec3 n, float d) {
    // Distance is negative inside, so -0.02 is returned as a depth of 0.02. A collider touched at
    // several points appears once for each, with its own normal.
    if (d < 0) out.push_back({&c.collider(), n, -d});
  });
  return out;
}

// --- static geometry -------------------------------------------------------------------------

std::vector<Collider*> PhysicsWorld::staticColliders() const {
  std::vector<Collider*> out;
  for (ColliderProxy* c : colliders_) {
    const CollisionOwner& o = c->owner();
    // Colliders that are part of a body's compound have no object and are left out, as are
    // triggers, which block nothing.
    if (c->object() && o.motion == CollisionOwner::Motion::Static && !o.trigger) {
      out.push_back(&c->collider());
    }
  }
  return out;
}

TriangleMesh PhysicsWorld::staticTriangles(uint32_t layerMask) const {
  TriangleMesh mesh;
  for (const Collider* c : staticColliders()) {
    // Each collider adds to the same mesh and shifts its indices past the vertices already there,
    // so the order of the colliders decides the order of the triangles.
    if (layerBit(c->gameObject().layer()) & layerMask) c->appendWorldTriangles(mesh);
  }
  return mesh;
}

}  // namespace vigil
