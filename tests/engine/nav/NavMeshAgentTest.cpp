/*
 * Drives navigation agents through the walled yard and checks where they end up after a simulated
 * time. A test typically builds the scene in loadScene, keeps the agent pointer taken there, sets
 * a destination and steps the app, then compares the transform, path state and crowd membership
 * with the yard's dimensions. The destination has to be set before stepping, since the steps do
 * the walking. Tolerances absorb mesh cell size and braking, so these are checks of behaviour
 * rather than of exact paths.
 */
#include <DetourCrowd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "Yard.h"
#include "math/Rotation.h"
#include "nav/NavCrowd.h"
#include "scene_io/AssetLibrary.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/SceneFileLoader.h"

namespace vigil::test {
namespace {

constexpr int kFps = 60;
const Vec3 kStart(0, 0, -6);

// Detour's agent count is the size of its fixed pool, not the number in use, so the slots have to
// be filtered by their active flag.
int agentsInCrowd(NavigationSystem& navigation) {
  dtCrowd& crowd = navigation.crowd()->detour();
  int active = 0;
  for (int i = 0; i < crowd.getAgentCount(); ++i) active += crowd.getAgent(i)->active ? 1 : 0;
  return active;
}

// Steps until the agent is within `reach` of the point or the time is up.
void walkUntilNear(YardApp& app, const NavMeshAgent& agent, Vec3 point, float reach,
                   float seconds) {
  // The distance is tested before stepping, so an agent already in reach costs no frame. Running
  // out of time is not reported here: the caller must check the distance itself afterwards. With
  // 20 seconds the loop allows 1200 frames.
  for (int frame = 0; frame < static_cast<int>(seconds * kFps); ++frame) {
    if (horizontalDistance(agent.transform().position(), point) < reach) return;
    app.step();
  }
}

TEST(NavMeshAgent, WalksAroundAWallToAPointBehindItOnTheMeshSurface) {
  YardApp app;
  NavMeshAgent* agent = nullptr;
  // Placed above the floor: it joins at the mesh below.
  app.loadScene("Yard", [&](Scene& s) {
    Yard::build(s);
    agent = &addAgent(s, "Walker", kStart + Vec3(0, 1, 0));
  });
  ASSERT_NE(app.navigation().mesh(), nullptr);
  // The straight line from z = -6 to z = 6 at x = 0 crosses the wall, which ends at x = 12, so
  // reaching the goal takes a detour of at least 12 m to the east.
  const Vec3 goal(0, 0, 6);
  agent->setDestination(goal);

  bool throughWall = false;
  float easternmost = kStart.x, highest = 0;
  for (int frame = 0; frame < 20 * kFps; ++frame) {
    app.step();
    const Vec3 p = agent->transform().position();
    // True inside the wall's slab: z within 0.5 m of zero while still west of x = 12. Crossing z =
    // 0 further east is the gap and is allowed. The flag latches, so a single bad frame fails the
    // test.
    throughWall |= std::abs(p.z) < Yard::kWallHalfThickness && p.x < Yard::kGapStart;
    easternmost = std::max(easternmost, p.x);
    // Sampled after the step, so the spawn height of 1 m must already be gone in the first frame
    // for the 0.25 m limit below to hold.
    highest = std::max(highest, std::abs(p.y));
    // Half a second in, at frame 30, the corner at the wall's end still lies ahead and must appear
    // in the path.
    if (frame == kFps / 2) {
      // What the debug overlay draws: the path from the agent round the wall's end to the goal.
      const std::vector<NavAgentPath> paths = app.navigation().debugPaths();
      ASSERT_EQ(paths.size(), 1u);
      EXPECT_EQ(paths[0].agent, agent);
      EXPECT_LT(horizontalDistance(paths[0].points.front(), p), 0.1f);
      EXPECT_LT(horizontalDistance(paths[0].points.back(), goal), 0.1f);
      EXPECT_TRUE(std::any_of(paths[0].points.begin(), paths[0].points.end(),
                              [](Vec3 corner) { return corner.x > Yard::kGapStart; }));
    }
  }
  const Vec3 end = agent->transform().position();
  EXPECT_FALSE(throughWall);
  EXPECT_GT(easternmost, Yard::kGapStart);
  EXPECT_LT(highest, 0.25f);
  EXPECT_LT(horizontalDistance(end, goal), 0.3f);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_LT(agent->remainingDistance(), 0.3f);
}

TEST(NavMeshAgent, DisabledItStopsWhereItIsAndEnabledItWalksOnFromWhereItWasPut) {
  YardApp app;
  NavMeshAgent* agent = nullptr;
  app.loadScene("Yard", [&](Scene& s) {
    Yard::build(s);
    agent = &addAgent(s, "Walker", kStart);
  });
  const Vec3 goal(0, 0, 6);
  agent->setDestination(goal);
  app.stepSeconds(1.0);
  const Vec3 stopped = agent->transform().position();
  EXPECT_GT(glm::distance(stopped, kStart), 2.0f);

  agent->setEnabled(false);
  app.stepSeconds(1.0);
  // Exact equality is intended: a disabled agent must not nudge its transform at all.
  EXPECT_EQ(agent->transform().position(), stopped);
  EXPECT_FALSE(agent->hasPath());
  // The destination outlives the path, which is what lets the agent walk on later without a new
  // setDestination.
  EXPECT_EQ(agent->destination(), goal);
  EXPECT_EQ(agentsInCrowd(app.navigation()), 0);

  // Moved while out of the crowd, it rejoins where it now is, back on the surface.
  const Vec3 moved = stopped + Vec3(3, 1, 0);
  agent->transform().setPosition(moved);
  agent->setEnabled(true);
  app.step();
  EXPECT_EQ(agentsInCrowd(app.navigation()), 1);
  // The step that rejoins the crowd may already include a little walking, hence the small
  // allowance.
  EXPECT_LT(horizontalDistance(agent->transform().position(), moved), 0.15f);
  EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.25f);

  walkUntilNear(app, *agent, goal, 0.3f, 20);
  EXPECT_LT(horizontalDistance(agent->transform().position(), goal), 0.3f);
}

TEST(NavMeshAgent, GoesToTheNearestReachablePointOfADestinationOffTheMesh) {
  struct Case {
    const char* name;
    Vec3 destination;
    float distanceLeft;  // from the nearest point the agent can stand on
  };
  const float radius = NavAgentSettings{}.radius;
  // The distance left follows from the mesh being shrunk by the agent's radius. The floor ends at
  // x = 20, so the agent can stand up to 20 - radius, which leaves 10 + radius to x = 30. From the
  // pillar's centre it is the 2 m half width plus the radius. The point above the floor has
  // walkable ground directly below, so no horizontal distance remains.
  const Case cases[] = {
      {"beyond the floor's edge", {30, 0, -6}, 30 - (Yard::kHalfSize - radius)},
      {"high above the floor", {-4, 8, -6}, 0},
      {"inside the solid pillar", Yard::kPillarCenter, Yard::kPillarHalfSize + radius},
  };
  for (const Case& c : cases) {
    YardApp app;
    NavMeshAgent* agent = nullptr;
    app.loadScene("Yard", [&](Scene& s) {
      Yard::build(s);
      agent = &addAgent(s, "Walker", kStart);
    });
    agent->setDestination(c.destination);
    app.stepSeconds(15.0);
    const Vec3 end = agent->transform().position();
    EXPECT_NEAR(horizontalDistance(end, c.destination), c.distanceLeft, 0.35f) << c.name;
    EXPECT_NEAR(end.y, 0.0f, 0.25f) << c.name;
    EXPECT_TRUE(agent->hasPath()) << c.name;
  }
}

TEST(NavMeshAgent, BrakesToAHaltAtItsStoppingDistance) {
  YardApp app;
  NavMeshAgent* agent = nullptr;
  app.loadScene("Yard", [&](Scene& s) {
    Yard::build(s);
    agent = &addAgent(s, "Walker", kStart);
    agent->setStoppingDistance(2.0f);
  });
  // Nine metres due east along z = -6 is free of wall and pillar, so the agent should halt near x
  // = 7, two metres short.
  const Vec3 goal = kStart + Vec3(9, 0, 0);
  agent->setDestination(goal);
  app.stepSeconds(6.0);
  const Vec3 halted = agent->transform().position();
  // A second sample half a second later tells a real halt from an agent that is merely passing the
  // right spot.
  app.stepSeconds(0.5);
  EXPECT_LT(glm::distance(agent->transform().position(), halted), 0.01f);
  EXPECT_NEAR(horizontalDistance(halted, goal), 2.0f, 0.3f);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->remainingDistance(), horizontalDistance(halted, goal), 0.1f);
}

TEST(NavMeshAgent, CatchesUpWithADestinationMovedEveryFrame) {
  YardApp app;
  NavMeshAgent* agent = nullptr;
  app.loadScene("Yard", [&](Scene& s) {
    Yard::build(s);
    agent = &addAgent(s, "Chaser", {10, 0, -4});
  });
  Vec3 target(-8, 0, -15);
  for (int frame = 0; frame < 12 * kFps; ++frame) {
    // The target moves at 1.5 m/s, 0.025 m a frame, from x = -8 to x = 10 over the 12 seconds.
    // Setting it anew every frame must not keep the agent from making headway.
    target.x += 1.5f / kFps;
    agent->setDestination(target);
    app.step();
  }
  EXPECT_LT(horizontalDistance(agent->transform().position(), target), 1.0f);
}

TEST(NavMeshAgent, TurnsTowardWhereItWalksAtItsAngularSpeed) {
  YardApp app;
  NavMeshAgent* agent = nullptr;
  app.loadScene("Yard", [&](Scene& s) {
    Yard::build(s);
    agent = &addAgent(s, "Walker", {-6, 0, -10});
    // Facing away from the +z direction it is about to walk in, the agent has the full half turn
    // to make.
    agent->transform().setRotation(Rotation::fromEuler({0, 180, 0}));
    agent->setAngularSpeed(90.0f);
  });
  agent->setDestination({-6, 0, -1});
  app.stepSeconds(0.5);
  // The angle to identity starts at 180 degrees and shrinks as the agent turns, so the difference
  // is what it has turned so far. At 90 degrees a second, half a second allows 45, plus 3 for
  // slack.
  const float turned =
      180.0f - Rotation::angle(agent->transform().rotation(), Rotation::identity());
  EXPECT_GT(turned, 10.0f);
  EXPECT_LT(turned, 45.0f + 3.0f);
  // The whole half turn takes 2 seconds at this speed; 3 have passed by now.
  app.stepSeconds(2.5);
  EXPECT_GT(glm::dot(agent->transform().forward(), Vec3(0, 0, 1)), 0.98f);
}

TEST(NavMeshAgent, ACopyWalksOnItsOwnAndLeavesTheOriginalInTheCrowd) {
  YardApp app;
  NavMeshAgent* original = nullptr;
  app.loadScene("Yard", [&](Scene& s) {
    Yard::build(s);
    original = &addAgent(s, "Walker", kStart);
  });
  const Vec3 goal = kStart + Vec3(8, 0, 0);
  original->setDestination(goal);
  app.step();
  const Vec3 spawn(-6, 0, 10);
  GameObject& copyObject =
      app.engine().instantiate(original->gameObject(), spawn, Rotation::identity());
  NavMeshAgent* copy = copyObject.getComponent<NavMeshAgent>();
  app.step();
  EXPECT_EQ(agentsInCrowd(app.navigation()), 2);
  // The original was already walking when copied, yet its destination must not carry over.
  EXPECT_FALSE(copy->hasDestination());

  // Taking the original out must free its own slot and leave the copy's alone.
  original->setEnabled(false);
  app.stepSeconds(0.5);
  EXPECT_EQ(agentsInCrowd(app.navigation()), 1);
  original->setEnabled(true);
  walkUntilNear(app, *original, goal, 0.3f, 10);
  EXPECT_LT(horizontalDistance(original->transform().position(), goal), 0.3f);
  EXPECT_LT(horizontalDistance(copy->transform().position(), spawn), 0.1f);
}

TEST(NavMeshAgent, StaysPutWhereThereIsNoWalkableGround) {
  YardApp app;
  NavMeshAgent* agent = nullptr;
  // Without boxes the geometry source returns nothing to build from, so there is no mesh. The
  // agent must keep its exact position and report an infinite remaining distance rather than zero,
  // which would read as arrived.
  app.loadScene("Empty", [&](Scene& s) { agent = &addAgent(s, "Walker", kStart); });
  agent->setDestination({5, 0, 5});
  app.stepSeconds(1.0);
  EXPECT_EQ(app.navigation().mesh(), nullptr);
  EXPECT_EQ(agent->transform().position(), kStart);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_TRUE(std::isinf(agent->remainingDistance()));
}

TEST(NavMeshAgent, SceneFilesSetItsSettingsByName) {
  YardApp app;
  ComponentRegistry registry;
  NavigationSystem::registerComponents(registry);
  AssetLibrary assets;
  const std::string text = R"({"objects": [{"name": "Walker", "components": [{
      "class": "NavMeshAgent", "speed": 5.5, "acceleration": 12, "angularSpeed": 200,
      "stoppingDistance": 1.5, "radius": 0.4, "height": 1.8}]}]})";
  // The factory captures registry, assets and text by reference, so they must stay alive until
  // loadScene below has run it.
  app.engine().registerScene("FromFile", [&] {
    return std::make_unique<SceneFileLoader>(BuildContext{app.engine(), registry, assets},
                                             "FromFile", text);
  });
  app.loadScene("FromFile");
  GameObject* walker = app.engine().find("Walker");
  ASSERT_NE(walker, nullptr);
  const NavAgentSettings read = walker->getComponent<NavMeshAgent>()->settings();
  EXPECT_FLOAT_EQ(read.speed, 5.5f);
  EXPECT_FLOAT_EQ(read.acceleration, 12.0f);
  EXPECT_FLOAT_EQ(read.angularSpeed, 200.0f);
  EXPECT_FLOAT_EQ(read.stoppingDistance, 1.5f);
  EXPECT_FLOAT_EQ(read.radius, 0.4f);
  EXPECT_FLOAT_EQ(read.height, 1.8f);
}

}  // namespace
}  // namespace vigil::test
