// The cost of the physics wrapper (transform sync, contact pairs, event dispatch and the frame
// around them) against Bullet stepping the same world directly, how it grows with bodies and
// with static colliders, and what moving sensors cost among blocks of many colliders.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Ratios.h"
#include "core/Engine.h"
#include "physics/BoxCollider.h"
#include "physics/BulletConvert.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "vehicle/CarController.h"

namespace vigil::bench {
namespace {

constexpr int kSteps = 1000;
constexpr float kDt = 0.02f;
constexpr int kStack = 5;  // boxes per column

// --- the world, the same for both --------------------------------------------------------------

struct Block {
  Vec3 position;
  Vec3 size;
};

struct Layout {
  Block ground{{0, -0.5f, 0}, {600, 1, 600}};
  std::vector<Block> boxes;      // dynamic, 1 kg
  std::vector<Block> triggers;   // static
  std::vector<Block> buildings;  // static and solid, clear of everything else
  std::vector<Vec3> cars;        // 1200 kg chassis
};

const Vec3 kChassis(1.8f, 0.56f, 4);  // the wheels hang just below it
const VehicleInput kDriving{0.5f, 0, 0.3f};

// Columns of boxes on a grid, triggers around the columns (the lower half of each, then the
// upper), cars circling on their own ground beside them, buildings in rows past the columns.
Layout layout(int boxes, int triggers, int cars, int buildings = 0) {
  Layout l;
  const int columns = (boxes + kStack - 1) / kStack;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(columns))));
  for (int i = 0; i < boxes; ++i) {
    const int column = i / kStack;
    const float x = static_cast<float>(column % side) * 3 - static_cast<float>(side) * 1.5f;
    const float z = static_cast<float>(column / side) * 3 - static_cast<float>(side) * 1.5f;
    l.boxes.push_back({{x, 0.5f + static_cast<float>(i % kStack) * 1.05f, z}, {1, 1, 1}});
  }
  for (int i = 0; i < triggers; ++i) {
    const Block& bottom = l.boxes[static_cast<size_t>((i % columns) * kStack)];
    const float y = 1.5f + 3 * static_cast<float>(i / columns);
    l.triggers.push_back({{bottom.position.x, y, bottom.position.z}, {2, 3, 2}});
  }
  for (int i = 0; i < buildings; ++i) {
    const float x = static_cast<float>(i % 40) * 8 - 160;
    const float z = 20 + static_cast<float>(i / 40) * 8;
    l.buildings.push_back({{x, 3, z}, {4, 6, 4}});
  }
  for (int i = 0; i < cars; ++i) {
    l.cars.push_back(
        {static_cast<float>(i % 10) * 25 - 125, 1, 100 + static_cast<float>(i / 10) * 25});
  }
  return l;
}

// --- through the engine ------------------------------------------------------------------------

int heard = 0;

class Listener : public Component {
 public:
  void onTriggerEnter(Collider&) override { benchmark::DoNotOptimize(++heard); }
  void onTriggerStay(Collider&) override { benchmark::DoNotOptimize(++heard); }
  void onTriggerExit(Collider&) override { benchmark::DoNotOptimize(++heard); }
};

GameObject& block(Scene& s, const Block& b) {
  GameObject& o = s.createObject("block");
  o.transform().setPosition(b.position);
  o.addComponent<BoxCollider>().setSize(b.size);
  return o;
}

struct EngineWorld {
  explicit EngineWorld(const Layout& l)
      : EngineWorld([&l](Scene& s) {
          block(s, l.ground);
          for (const Block& b : l.buildings) block(s, b);
          for (const Block& b : l.boxes) block(s, b).addComponent<Rigidbody>();
          for (const Block& b : l.triggers) {
            GameObject& o = block(s, b);
            o.getComponent<Collider>()->setTrigger(true);
            o.addComponent<Listener>();
          }
          for (const Vec3& at : l.cars) {
            GameObject& o = block(s, {at, kChassis});
            o.addComponent<Rigidbody>().setMass(1200);
            o.addComponent<CarController>().setInput(kDriving);
          }
        }) {}
  explicit EngineWorld(const std::function<void(Scene&)>& build) {
    engine.addSystem(physics);
    engine.registerScene("bench", build);
    engine.loadScene("bench");
    engine.frame(0);  // activates the scene without a fixed step
  }

  PhysicsWorld physics;
  Engine engine;
};

// --- Bullet by hand ----------------------------------------------------------------------------

// The same world set up as a careful Bullet user would: static ground and triggers that never
// pair with each other, a raycast vehicle per car, the same solver and bounds updates.
class RawWorld {
 public:
  explicit RawWorld(const Layout& l)
      : dispatcher_(&config_),
        world_(&dispatcher_, &broadphase_, &solver_, &config_),
        raycaster_(&world_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    world_.setForceUpdateAllAabbs(false);
    addBody(l.ground, 0);
    for (const Block& b : l.boxes) addBody(b, 1);
    for (const Block& b : l.triggers) {
      auto& o = objects_.emplace_back(std::make_unique<btCollisionObject>());
      o->setCollisionShape(shape(b.size));
      o->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(b.position)));
      o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                           btCollisionObject::CF_NO_CONTACT_RESPONSE);
      o->setActivationState(ISLAND_SLEEPING);
      world_.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = 30;
    tuning.m_suspensionCompression = 2.3f;
    tuning.m_suspensionDamping = 4.4f;
    tuning.m_maxSuspensionTravelCm = 30;
    tuning.m_frictionSlip = 3;
    tuning.m_maxSuspensionForce = 1200 * 9.81f * 4;
    for (const Vec3& at : l.cars) {
      btRigidBody& chassis = addBody({at, kChassis}, 1200);
      auto& car =
          cars_.emplace_back(std::make_unique<btRaycastVehicle>(tuning, &chassis, &raycaster_));
      car->setCoordinateSystem(0, 1, 2);
      for (const float z : {1.3f, -1.3f}) {
        for (const float x : {-0.8f, 0.8f}) {
          car->addWheel(btVector3(x, -0.3f, z), btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f,
                        0.4f, tuning, z > 0)
              .m_rollInfluence = 0.1f;
        }
      }
      world_.addAction(car.get());
    }
  }
  ~RawWorld() {
    for (auto& car : cars_) world_.removeAction(car.get());
    for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i) {
      world_.removeCollisionObject(world_.getCollisionObjectArray()[i]);
    }
  }

  void step() {
    for (auto& car : cars_) {
      const btScalar steer = kDriving.steer * 0.6f;
      for (int w = 0; w < 4; ++w) {
        car->setSteeringValue(w < 2 ? steer : 0, w);
        car->applyEngineForce(w < 2 ? 0 : kDriving.throttle * 3000, w);
        car->setBrake(0, w);
      }
    }
    world_.stepSimulation(kDt, 0);
  }

 private:
  btCollisionShape* shape(Vec3 size) {
    return shapes_.emplace_back(std::make_unique<btBoxShape>(toBt(size * 0.5f))).get();
  }
  btRigidBody& addBody(const Block& b, float mass) {
    btCollisionShape* s = shape(b.size);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) s->calculateLocalInertia(mass, inertia);
    auto body = std::make_unique<btRigidBody>(mass, nullptr, s, inertia);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(b.position)));
    btRigidBody& ref = *body;
    world_.addRigidBody(body.get());
    objects_.push_back(std::move(body));
    return ref;
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  btDefaultVehicleRaycaster raycaster_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::vector<std::unique_ptr<btRaycastVehicle>> cars_;
};

// --- the benchmarks ----------------------------------------------------------------------------

const Layout& fullWorld() {
  static const Layout l = layout(500, 200, 50);
  return l;
}

// Each benchmark steps its world kSteps times, one step an iteration, so the world goes through
// the same 20 seconds in every run.
void BM_PhysicsWorld_Engine(benchmark::State& state) {
  EngineWorld world(fullWorld());
  for (auto _ : state) world.engine.frame(kDt);
}
BENCHMARK(BM_PhysicsWorld_Engine)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_PhysicsWorld_RawBullet(benchmark::State& state) {
  RawWorld world(fullWorld());
  for (auto _ : state) world.step();
}
BENCHMARK(BM_PhysicsWorld_RawBullet)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// Benchmarks with a fixed count of iterations carry it in their names.
const std::string kRun = "/iterations:" + std::to_string(kSteps);
const RegisterRatio worldRatio("physics_world", "BM_PhysicsWorld_Engine" + kRun,
                               "BM_PhysicsWorld_RawBullet" + kRun, 1.2);

void BM_PhysicsBodies(benchmark::State& state) {
  EngineWorld world(layout(static_cast<int>(state.range(0)), 0, 0));
  for (auto _ : state) world.engine.frame(kDt);
}
BENCHMARK(BM_PhysicsBodies)->Arg(100)->Arg(1000)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

const RegisterRatio growthRatio("physics_growth_100_to_1000", "BM_PhysicsBodies/1000" + kRun,
                                "BM_PhysicsBodies/100" + kRun, 0);

// A city's worth of buildings that never move beside 100 stacked boxes, against the boxes alone:
// what the world spends each step on static colliders nobody touches.
void BM_PhysicsBuildings(benchmark::State& state) {
  EngineWorld world(layout(100, 0, 0, static_cast<int>(state.range(0))));
  for (auto _ : state) world.engine.frame(kDt);
}
BENCHMARK(BM_PhysicsBuildings)
    ->Arg(0)
    ->Arg(1300)
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond);

const RegisterRatio buildingsRatio("physics_1300_buildings", "BM_PhysicsBuildings/1300" + kRun,
                                   "BM_PhysicsBuildings/0" + kRun, 1.3);

// --- sensors walking among city blocks ---------------------------------------------------------

constexpr int kTownBlocks = 4;       // blocks along each side of the town
constexpr int kBlockSide = 6;        // buildings along each side of a block
constexpr float kBuildingPitch = 6;  // 4 m buildings with 2 m alleys between them
constexpr float kBlockPitch = kBlockSide * kBuildingPitch + 12;
constexpr float kTownLength = kTownBlocks * kBlockPitch;
constexpr int kFittings = 4;  // components beside each building's collider, as in the city
constexpr int kSensors = 64;

// A kinematic body with a sensing sphere wider than the alley it walks up and down, so it
// always touches a few buildings and keeps meeting new ones.
class Walker : public Component {
 public:
  Walker(float x, float phase) : x_(x), phase_(phase) {}
  void fixedUpdate() override {
    phase_ += kDt * 0.1f;
    transform().setPosition({x_, 3, kTownLength * 0.5f * (1 + std::sin(phase_))});
  }

 private:
  float x_;
  float phase_;
};

// What a building carries beside its collider (its meshes, its trees): nothing that listens.
class Fitting : public Component {};

// The town's buildings, every block one object with a collider and fittings per building (as a
// generated city has them) or every building an object of its own; none of them listens. The
// walkers do.
void town(Scene& s, bool blocksAsOneObject) {
  for (int bx = 0; bx < kTownBlocks; ++bx) {
    for (int bz = 0; bz < kTownBlocks; ++bz) {
      const Vec3 corner(static_cast<float>(bx) * kBlockPitch, 3,
                        static_cast<float>(bz) * kBlockPitch);
      GameObject* blockObject = blocksAsOneObject ? &s.createObject("block") : nullptr;
      if (blockObject) blockObject->transform().setPosition(corner);
      for (int i = 0; i < kBlockSide * kBlockSide; ++i) {
        const Vec3 offset(static_cast<float>(i % kBlockSide) * kBuildingPitch, 0,
                          static_cast<float>(i / kBlockSide) * kBuildingPitch);
        GameObject& holder = blockObject ? *blockObject : s.createObject("building");
        if (!blockObject) holder.transform().setPosition(corner + offset);
        auto& building = holder.addComponent<BoxCollider>();
        building.setSize({4, 6, 4});
        if (blockObject) building.setCenter(offset);
        for (int f = 0; f < kFittings; ++f) holder.addComponent<Fitting>();
      }
    }
  }
  constexpr int alleys = kTownBlocks * (kBlockSide - 1);
  for (int i = 0; i < kSensors; ++i) {
    const int alley = i % alleys;
    const float x = static_cast<float>(alley / (kBlockSide - 1)) * kBlockPitch +
                    (static_cast<float>(alley % (kBlockSide - 1)) + 0.5f) * kBuildingPitch;
    GameObject& walker = s.createObject("walker");
    walker.addComponent<Rigidbody>().setKinematic(true);
    auto& sensor = walker.addComponent<SphereCollider>();
    sensor.setRadius(3);
    sensor.setTrigger(true);
    walker.addComponent<Listener>();
    walker.addComponent<Walker>(x, static_cast<float>(i) * 0.7f);
  }
}

// Arg 1: blocks as one object each; 0: the same buildings one object each.
void BM_PhysicsSensors(benchmark::State& state) {
  const bool blocks = state.range(0) != 0;
  EngineWorld world([blocks](Scene& s) { town(s, blocks); });
  for (auto _ : state) world.engine.frame(kDt);
}
BENCHMARK(BM_PhysicsSensors)->Arg(0)->Arg(1)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// What the contacts of a block's many colliders cost beyond those of as many lone buildings.
const RegisterRatio sensorsRatio("physics_sensors_among_blocks", "BM_PhysicsSensors/1" + kRun,
                                 "BM_PhysicsSensors/0" + kRun, 1.1);

}  // namespace
}  // namespace vigil::bench
