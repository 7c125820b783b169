#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "actors/Civilian.h"
#include "actors/MyWayPoint.h"
#include "math/Mathf.h"
#include "math/Random.h"
#include "spline/SplineFollower.h"
#include "spline/SplinePath.h"

namespace vigil::test {
namespace {

using game::GameConstants;
using game::MyWayPoint;
using State = SplineFollower::State;

class PedestrianTest : public ArenaTest {
 protected:
  // A pedestrian of the content walking a straight path from the origin along +x.
  GameObject& pedestrian(const std::string& prefab) {
    GameObject& route = object("route");
    auto& path = route.addComponent<SplinePath>();
    path.setPoints({{0, 0, 0}, {200, 0, 0}});
    GameObject& p = spawn(prefab, {0, 0, 0});
    p.getComponent<SplineFollower>()->setPath(&path);
    return p;
  }
  // Something tagged "Player" that stands where it is put.
  GameObject& player(Vec3 at) {
    GameObject& p = staticBox("player", at, {1, 2, 1});
    p.setTag("Player");
    return p;
  }
  static bool terrified(const GameObject& p) {
    return p.getComponentInChildren<Animator>()->getBool("isTerrified");
  }
  static State walking(const GameObject& p) { return p.getComponent<SplineFollower>()->state(); }
};

TEST_F(PedestrianTest, ACivilianCowersWhileThePlayerIsNearAndWalksOnWhenHeHasGone) {
  ground();
  GameObject& c = pedestrian("Civilian");
  GameObject& hero = player({4, 1, 0});
  t.stepSeconds(1);
  EXPECT_EQ(walking(c), State::Paused);
  EXPECT_TRUE(terrified(c));
  const float stoppedAt = c.transform().position().x;
  EXPECT_LT(stoppedAt, 1.5f) << "his trigger reaches 3 m";

  // Still near a second later: the stays hold him.
  c.getComponent<SplineFollower>()->resume();
  t.stepSeconds(1);
  EXPECT_EQ(walking(c), State::Paused);

  hero.transform().setPosition({40, 1, 0});
  t.stepSeconds(0.5);
  EXPECT_EQ(walking(c), State::Moving);
  EXPECT_FALSE(terrified(c));
  EXPECT_GT(c.transform().position().x, stoppedAt);
}

// Whether he cowers goes by his own tag; whether running him down loses the level goes only by
// the tag on the object of his first box collider (his own before his children's).
TEST_F(PedestrianTest, CoweringFollowsTheRootTagAndFailingTheFirstBoxCollidersTag) {
  struct Case {
    const char* prefab;
    const char* tag;
    bool rootBox;
    bool cowers, fails;
  };
  const Case cases[] = {
      {"Civilian", "civilian", false, true, false},
      {"Civilian", "Untagged", false, false, false},
      {"ProtectedCivilian", "civilian", false, true, true},
      {"ProtectedCivilian", "Untagged", false, false, true},
      {"ProtectedCivilian", "civilian", true, true, false},
  };
  ground();
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.prefab) + " tagged " + k.tag + (k.rootBox ? " with a box" : ""));
    GameConstants::isLevelFail = false;
    GameObject& c = pedestrian(k.prefab);
    c.setTag(k.tag);
    if (k.rootBox) c.addComponent<BoxCollider>().setTrigger(true);
    GameObject& hero = player({2.5f, 1, 2.5f});
    t.stepSeconds(0.3);
    EXPECT_EQ(walking(c) == State::Paused, k.cowers);
    EXPECT_EQ(terrified(c), k.cowers);

    // The player runs into him.
    t.engine().destroy(hero);
    GameObject& runner = object("runner", {c.transform().position().x - 4, 1, 0});
    runner.setTag("Player");
    runner.addComponent<Rigidbody>().setMass(1000);
    runner.addComponent<BoxCollider>().setSize({1.8f, 1.2f, 1.8f});
    runner.getComponent<Rigidbody>()->setVelocity({10, 0, 0});
    t.stepSeconds(0.6);
    EXPECT_EQ(GameConstants::isLevelFail, k.fails);
    t.engine().destroy(runner);
    t.engine().destroy(c);
    t.step();
  }
}

// Waypoints every 4 m round a square, on a 0.02 s frame.
class WalkerTest : public ArenaTest {
 protected:
  MyWayPoint& walker(float minDistance, bool reverse = false, bool rand = false) {
    GameObject& path = object("path");
    const Vec3 corners[] = {{0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
    for (size_t i = 0; i < 3; ++i) object("w" + std::to_string(i), corners[i], &path);
    GameObject& w = object("walker");
    w.setActive(false);
    auto& walk = w.addComponent<MyWayPoint>();
    walk.path = &path;
    walk.speed = 3;
    walk.minDistance = minDistance;
    walk.reverse = reverse;
    walk.rand = rand;
    walk.waypoints = {&path.child(0), &path.child(1), &path.child(2)};
    w.setActive(true);
    return walk;
  }
  // The waypoints walked to, in order, over the frames.
  std::vector<int> targets(MyWayPoint& w, double seconds) {
    std::vector<int> seen;
    for (int i = 0; i < static_cast<int>(seconds / 0.02); ++i) {
      t.step();
      if (seen.empty() || seen.back() != w.num) seen.push_back(w.num);
    }
    return seen;
  }
  int outsideLines() { return t.log().count("outside"); }
};

TEST_F(WalkerTest, AForwardWalkerVisitsEachWaypointOnceAndStaysAtTheLast) {
  // An arrival radius of 0 still arrives: the last step ends on the waypoint.
  for (const float minDistance : {0.5f, 0.0f}) {
    SCOPED_TRACE(minDistance);
    MyWayPoint& w = walker(minDistance);
    EXPECT_THAT(targets(w, 6), ::testing::ElementsAre(0, 1, 2, 0));
    EXPECT_FALSE(w.go);
    EXPECT_EQ(outsideLines(), 1);
    const Vec3 rest = w.transform().position();
    EXPECT_LE(glm::distance(rest, Vec3(4, 0, 0)), minDistance + 1e-4f);
    t.stepSeconds(1);
    EXPECT_TRUE(Mathf::vecEqual(w.transform().position(), rest));
    EXPECT_EQ(outsideLines(), 1);
    t.engine().destroy(w.gameObject());
    t.engine().destroy(*w.path);
    t.log().clear();
    t.step();
  }
}

TEST_F(WalkerTest, AReverseWalkerStartsAtTheLastWaypointAndLoopsBackwards) {
  MyWayPoint& w = walker(0.1f, true);
  EXPECT_THAT(targets(w, 9), ::testing::ElementsAre(2, 1, 0, 2, 1, 0, 2));
  EXPECT_TRUE(w.go);
  EXPECT_EQ(outsideLines(), 0);
}

TEST_F(WalkerTest, ARandomWalkerPicksAmongItsWaypointsAndNeverStops) {
  Random::global().seed(7);
  MyWayPoint& w = walker(0.1f, false, true);
  const std::vector<int> seen = targets(w, 40);
  EXPECT_GT(seen.size(), 8u);
  EXPECT_THAT(seen, ::testing::Each(::testing::AllOf(::testing::Ge(0), ::testing::Lt(3))));
  EXPECT_THAT(seen, ::testing::IsSupersetOf({0, 1, 2}));
  EXPECT_TRUE(w.go);
}

// More names in `waypoints` than the path has children would pick waypoints that do not exist.
TEST_F(WalkerTest, ARandomWalkerWithTooManyWaypointsListedSaysSoAndPicksOnlyRealOnes) {
  Random::global().seed(3);
  MyWayPoint& w = walker(0.1f, false, true);
  for (int i = 0; i < 5; ++i) w.waypoints.push_back(&w.gameObject());
  const std::vector<int> seen = targets(w, 20);
  EXPECT_THAT(seen, ::testing::Each(::testing::Lt(3)));
  EXPECT_THAT(
      problems(),
      ::testing::ElementsAre(::testing::HasSubstr("waypoints lists 8 entries but its path has 3")));
}

}  // namespace
}  // namespace vigil::test
