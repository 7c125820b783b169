/*
 * Runs one seeded simulation twice and asks for the same final poses. A pile of mixed shapes falls
 * through a trigger that pushes back, so the solver, the contact events and the forces sent from
 * handlers all take part in the result. A third run with another seed shows that the seed really
 * shapes the pile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestApp.h"
#include "core/Engine.h"
#include "math/Random.h"
#include "math/Rotation.h"
#include "physics/BoxCollider.h"
#include "physics/CapsuleCollider.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace vigil::test {
namespace {

// Kicks whatever stays in it upward, so contact events feed back into the simulation.
class Geyser : public Component {
 public:
  void onTriggerStay(Collider& other) override {
    // Colliders without a body, such as the floor, give null here. At a gravity of 9.81 the
    // heaviest body, of mass 3, weighs 29.4, so a push of 30 just outdoes it.
    if (Rigidbody* rb = other.attachedRigidbody()) rb->addForce({0, 30, 0});
  }
};

// A pile of seeded random bodies falling onto a floor through a trigger.
void buildPile(Scene& scene) {
  GameObject& floor = scene.createObject("floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<BoxCollider>().setSize({30, 1, 30});
  GameObject& geyser = scene.createObject("geyser");
  geyser.transform().setPosition({0, 1, 0});
  auto& zone = geyser.addComponent<BoxCollider>();
  zone.setSize({3, 2, 3});
  zone.setTrigger(true);
  geyser.addComponent<Geyser>();
  Random& random = Random::global();
  for (int i = 0; i < 60; ++i) {
    GameObject& o = scene.createObject("body" + std::to_string(i));
    // Draws inside braces are made left to right. Adding, dropping or moving a draw shifts the
    // values of all bodies that follow.
    o.transform().setPositionAndRotation(
        {random.range(-3.0f, 3.0f), random.range(2.0f, 12.0f), random.range(-3.0f, 3.0f)},
        Rotation::fromEuler({random.range(0.0f, 360.0f), random.range(0.0f, 360.0f), 0}));
    switch (i % 3) {
      case 0:
        o.addComponent<BoxCollider>().setSize({random.range(0.3f, 1.2f), 0.5f, 0.8f});
        break;
      case 1:
        o.addComponent<SphereCollider>().setRadius(random.range(0.2f, 0.6f));
        break;
      default:
        o.addComponent<CapsuleCollider>();
        break;
    }
    o.addComponent<Rigidbody>().setMass(random.range(0.5f, 3.0f));
  }
}

struct Pose {
  Vec3 position;
  Quat rotation;
};

// Builds a new app for each run and returns the poses by value, since the app and its objects are
// gone when this returns.
std::vector<Pose> run(uint64_t seed) {
  AppOptions options = TestApp::headlessOptions(1.0 / 60.0);
  options.seed = seed;
  TestApp t(options);
  t.loadScene("pile", buildPile);
  t.stepSeconds(4);
  std::vector<Pose> poses;
  // The count and the names must match those in buildPile.
  for (size_t i = 0; i < 60; ++i) {
    const Transform& tr = t.engine().find("body" + std::to_string(i))->transform();
    poses.push_back({tr.position(), tr.rotation()});
  }
  return poses;
}

TEST(Determinism, TheSameSceneAndSeedStepToTheSamePoses) {
  const std::vector<Pose> first = run(7);
  const std::vector<Pose> second = run(7);
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    // Compared for equality, with no tolerance given: close is not enough here.
    EXPECT_EQ(first[i].position, second[i].position) << "body " << i;
    EXPECT_EQ(first[i].rotation, second[i].rotation) << "body " << i;
  }
  const std::vector<Pose> other = run(8);
  EXPECT_NE(first[0].position, other[0].position) << "another seed builds another pile";
}

}  // namespace
}  // namespace vigil::test
