#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/EngineSystem.h"
#include "core/ObjectId.h"
#include "core/ObjectWatcher.h"
#include "math/Mathf.h"
#include "math/Types.h"
#include "physics/Pose.h"
#include "physics/QueryFilter.h"
#include "physics/RaycastHit.h"
#include "physics/TriangleMesh.h"

class btCollisionDispatcher;
class btConvexShape;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace vigil {

class BodyProxy;
class Collider;
class ColliderProxy;
class ComponentRegistry;
class ContactTracker;
class GameObject;
class PairFilter;
class Rigidbody;
class WorldQueries;
struct ContactEvent;
struct ContactPair;

// The engine's rigid-body world on Bullet. Each fixed step it takes up the transforms that
// moved, steps Bullet once, writes the dynamic bodies' poses back to their transforms and then
// sends trigger and collision enter/stay/exit, found by comparing the touching collider pairs
// of this step with those of the step before. One world exists at a time;
// PhysicsWorld::current() reaches it (the Physics facade does so for behaviours).
class PhysicsWorld : public EngineSystem, private ObjectWatcher {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld* current();
  // Lets scene files name Rigidbody, the colliders and CharacterController.
  static void registerComponents(ComponentRegistry& registry);

  void fixedStep(float dt) override;

  Vec3 gravity() const { return gravity_; }
  void setGravity(Vec3 gravity);
  // The layer collision matrix: whether colliders on layers a and b touch (both ways).
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  uint32_t layersTouchedBy(int layer) const {
    return layerMatrix_[static_cast<size_t>(layer & 31)];
  }
  // Whether queries that do not say hit triggers.
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  // Queries see the world as of the last step or syncTransforms(); an infinite distance
  // reaches past everything in the world.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction,
                                    float maxDistance = Mathf::Infinity,
                                    const QueryFilter& filter = {});
  // Colliders overlapping the sphere, ordered by their ids (so the same world always gives the
  // same order).
  std::vector<Collider*> overlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});
  std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction,
                                       float maxDistance = Mathf::Infinity,
                                       const QueryFilter& filter = {});
  // A capsule between the centres of its end spheres, point1 and point2.
  std::optional<RaycastHit> capsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                        float maxDistance = Mathf::Infinity,
                                        const QueryFilter& filter = {});
  std::optional<RaycastHit> sweep(const btConvexShape& shape, const Pose& from, Vec3 direction,
                                  float maxDistance, const QueryFilter& filter = {});
  // Every solid collider the shape penetrates at the pose, with the direction that pushes the
  // shape out and how deep it is in.
  struct Penetration {
    Collider* collider;
    Vec3 normal;
    float depth;
  };
  std::vector<Penetration> penetrations(const btConvexShape& shape, const Pose& pose,
                                        const QueryFilter& filter = {});

  // Takes up every transform that moved since the last step (the step does this itself): the
  // colliders that move with something are looked at every time, static ones only when their
  // object told the world it changed, so the city's thousands of fixed boxes cost nothing.
  void syncTransforms();

  // Static geometry, for building navigation meshes: solid colliders with no attached body,
  // in the order they joined the world, and their surfaces in world space.
  std::vector<Collider*> staticColliders() const;
  TriangleMesh staticTriangles(uint32_t layerMask = AllLayers) const;

  btDiscreteDynamicsWorld& bulletWorld() { return *world_; }

 private:
  friend class BodyProxy;
  friend class Collider;
  friend class ColliderProxy;
  friend class Rigidbody;

  // Colliders and bodies come and go through these (from their onEnable/onDisable).
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void reshape(Collider& collider);
  void refilter(Collider& collider);
  void addBody(Rigidbody& rigidbody);
  void removeBody(Rigidbody& rigidbody);
  void bodySettingsChanged(BodyProxy& body);
  // Static colliders' objects tell the world of their changes; counted per object, since an
  // object may hold several.
  void watch(GameObject& object);
  void unwatch(GameObject& object);
  void objectChanged(GameObject& object) override;
  void sync(ColliderProxy& collider);

  // Into the world as what it is now: a child of its nearest body, or an object of its own.
  void place(ColliderProxy& collider);
  void rejoin(ColliderProxy& collider);
  BodyProxy* nearestBody(const GameObject& object) const;
  void adoptInto(BodyProxy& body, const GameObject& object);
  // Rebuilds the bodies whose colliders or settings changed.
  void flush();
  void wakeTouching(const std::vector<ContactPair>& pairs);
  void deliver(const std::vector<ContactEvent>& events, std::optional<uint64_t> step);
  QueryFilter resolved(const QueryFilter& filter) const;
  uint32_t touchMask(int layer, uint32_t colliderMask) const {
    return colliderMask & layersTouchedBy(layer);
  }

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<PairFilter> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<WorldQueries> queries_;
  std::vector<ColliderProxy*> colliders_;  // in the order they joined
  std::vector<ColliderProxy*> polled_;     // those that move with a body or are controllers
  std::unordered_map<const GameObject*, int> watched_;
  std::vector<ObjectId> changed_;  // objects with static colliders that changed since the step
  std::vector<ObjectId> draining_;
  std::vector<BodyProxy*> bodies_;
  Vec3 gravity_{0, -9.81f, 0};
  std::array<uint32_t, 32> layerMatrix_;
  bool queriesHitTriggers_ = true;
  bool bodiesChanged_ = false;  // some body waits for its rebuild
  uint64_t steps_ = 0;
};

}  // namespace vigil
