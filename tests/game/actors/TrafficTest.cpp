#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "ArenaFixture.h"
#include "actors/Civilian.h"
#include "actors/EnemyCar.h"
#include "actors/ExplosionEffect.h"
#include "actors/StraightTraffic.h"
#include "actors/Traffic.h"
#include "math/Mathf.h"
#include "rotator/Rotator.h"
#include "spline/SplineFollower.h"
#include "spline/SplinePath.h"
#include "ui/Slider.h"

namespace vigil::test {
namespace {

using game::GameConstants;
using game::Traffic;
using State = SplineFollower::State;

// Traffic cars of the game's content on straight lanes along +z, on a 0.02 s frame.
class TrafficTest : public ArenaTest {
 protected:
  // A car of the content's "TrafficCar" on a straight lane from `start` along `heading`.
  GameObject& car(Vec3 start, float speed = 5, Vec3 heading = {0, 0, 1}) {
    GameObject& lane = object("lane");
    auto& path = lane.addComponent<SplinePath>();
    path.setPoints({start, start + 400.0f * heading});
    GameObject& c = spawn("TrafficCar", start);
    SplineFollower& f = follower(c);
    f.setPath(&path);
    f.setSpeed(speed);
    return c;
  }
  // Something tagged "Action" standing across the lane at z, inside the cars' sensing height.
  GameObject& actionBox(float z) {
    GameObject& box = staticBox("action", {0, 1, z}, {3, 1, 1});
    box.setTag("Action");
    return box;
  }
  static Traffic& traffic(GameObject& c) { return *c.getComponent<Traffic>(); }
  static SplineFollower& follower(GameObject& c) { return *c.getComponent<SplineFollower>(); }
  static bool wheelsSpin(const GameObject& c) {
    for (const Rotator* wheel : c.getComponentsInChildren<Rotator>(true)) {
      if (!wheel->enabled()) return false;
    }
    return true;
  }
  // Steps until the car is waiting (at most `seconds`); whether it is.
  bool stepUntilStopped(GameObject& c, double seconds = 10) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02) && !traffic(c).isStopped; ++i) t.step();
    return traffic(c).isStopped;
  }
  static void away(GameObject& o) { o.transform().setPosition({60, 1, 0}); }
  // A heavy body tagged "Action" thrown sideways into whatever stands at (0, ·, z).
  GameObject& rammer(float z) {
    GameObject& r = object("rammer", {-6, 0.9f, z});
    r.setTag("Action");
    auto& body = r.addComponent<Rigidbody>();
    body.setMass(2000);
    r.addComponent<BoxCollider>().setSize({1.8f, 1.2f, 3});
    body.setVelocity({12, 0, 0});
    return r;
  }
  size_t explosions() { return t.engine().findObjectsOfType<game::ExplosionEffect>().size(); }
};

TEST_F(TrafficTest, ACarWaitsForAnActionObjectUntilFiveSecondsAfterItHasLeft) {
  ground();
  GameObject& c = car({0, 0, 0});
  GameObject& action = actionBox(25);
  ASSERT_TRUE(stepUntilStopped(c));
  EXPECT_EQ(follower(c).state(), State::Paused);
  EXPECT_EQ(traffic(c).otherObj.get(), &action);
  EXPECT_FALSE(wheelsSpin(c));
  const float haltedAt = c.transform().position().z;
  EXPECT_NEAR(haltedAt, 24.5f - 5.5f, 0.3f) << "the sensor's front met the box";

  t.stepSeconds(2);
  away(action);
  t.stepSeconds(4.9);
  EXPECT_TRUE(traffic(c).isStopped);
  EXPECT_FLOAT_EQ(c.transform().position().z, haltedAt);
  t.stepSeconds(0.2);
  EXPECT_FALSE(traffic(c).isStopped);
  EXPECT_EQ(follower(c).state(), State::Moving);
  EXPECT_TRUE(wheelsSpin(c));
  t.stepSeconds(1);
  EXPECT_GT(c.transform().position().z, haltedAt + 4);
}

TEST_F(TrafficTest, AnActionObjectBackWithinFiveSecondsIsDrivenIntoByTheEarlierResume) {
  ground();
  GameObject& c = car({0, 0, 0});
  GameObject& action = actionBox(25);
  ASSERT_TRUE(stepUntilStopped(c));
  away(action);
  t.stepSeconds(3);
  action.transform().setPosition({0, 1, 25});
  t.stepSeconds(1.5);
  EXPECT_TRUE(traffic(c).isStopped) << "halted again on entry";
  t.stepSeconds(0.7);
  EXPECT_FALSE(traffic(c).isStopped) << "the first exit's resume still judges an Action object";
  EXPECT_EQ(follower(c).state(), State::Moving);
}

TEST_F(TrafficTest, AQueueSetsOffCarByCarThreeSecondsAfterTheCarAheadHasLeft) {
  ground();
  GameObject& lead = car({0, 0, 10});
  GameObject& next = car({0, 0, 0});
  GameObject& action = actionBox(40);
  ASSERT_TRUE(stepUntilStopped(lead));
  // The way clears before the follower arrives: the leader's resume is already on its way.
  away(action);
  const double cleared = t.engine().clock().time;
  ASSERT_TRUE(stepUntilStopped(next, 3));
  EXPECT_EQ(traffic(next).otherObj.get(), &lead);
  EXPECT_TRUE(traffic(lead).isStopped);

  t.stepSeconds(cleared + 5.1 - t.engine().clock().time);
  EXPECT_FALSE(traffic(lead).isStopped) << "the follower's sensor on its body holds nothing up";
  EXPECT_TRUE(traffic(next).isStopped);
  t.stepSeconds(2.8);
  EXPECT_TRUE(traffic(next).isStopped);
  t.stepSeconds(0.4);
  EXPECT_FALSE(traffic(next).isStopped);
  EXPECT_EQ(follower(next).state(), State::Moving);
}

// The leader drives off and halts again a little further on, before the follower's resume:
// no car is in the follower's way any more, and none will leave its sensor to call it again.
TEST_F(TrafficTest, AFollowerWhoseLeaderStopsAgainFurtherOnDrivesUpBehindIt) {
  ground();
  GameObject& lead = car({0, 0, 10});
  GameObject& next = car({0, 0, 0});
  GameObject& first = actionBox(40);
  actionBox(48);
  ASSERT_TRUE(stepUntilStopped(lead));
  ASSERT_TRUE(stepUntilStopped(next, 3));
  const float queuedAt = next.transform().position().z;
  away(first);
  t.stepSeconds(7.5);
  ASSERT_TRUE(traffic(lead).isStopped) << "at the second box";
  EXPECT_FLOAT_EQ(next.transform().position().z, queuedAt);
  t.stepSeconds(1);
  EXPECT_GT(next.transform().position().z, queuedAt);
  t.stepSeconds(3);
  EXPECT_TRUE(traffic(next).isStopped);
  EXPECT_EQ(traffic(next).otherObj.get(), &lead);
  EXPECT_NEAR(next.transform().position().z, lead.transform().position().z - 7.6f, 0.3f)
      << "its sensor reaches the leader's tail";
}

TEST_F(TrafficTest, ACarAlreadyInTheSensorWhileMovingDoesNotStopTheFollowerWhenItHalts) {
  ground();
  GameObject& lead = car({0, 0, 6});
  GameObject& next = car({0, 0, 0});  // its sensor overlaps the leader's body from the start
  actionBox(30);
  ASSERT_TRUE(stepUntilStopped(lead));
  t.stepSeconds(0.5);
  EXPECT_FALSE(traffic(next).isStopped);
  EXPECT_EQ(follower(next).state(), State::Moving);
}

// The engine also tells a car when its body is in another car's sensor; a waiting car's sensor
// must not stop what passes in front of it.
TEST_F(TrafficTest, CrossTrafficDrivesPastTheSensorOfAWaitingCar) {
  ground();
  GameObject& waiting = car({0, 0, 0});
  actionBox(25);
  ASSERT_TRUE(stepUntilStopped(waiting));
  GameObject& crossing = car({-15, 0, 23}, 5, {1, 0, 0});
  t.stepSeconds(4);
  EXPECT_FALSE(traffic(crossing).isStopped);
  EXPECT_GT(crossing.transform().position().x, 4);
}

TEST_F(TrafficTest, ARammedCarExplodesAtEveryBlowCountsOnceAndIsGoneFiveSecondsLater) {
  ground();
  GameObject& c = car({0, 0, 0}, 1);
  t.step();
  GameObject& r = rammer(1);
  int steps = 0;
  while (!traffic(c).oneTimeCheck && steps++ < 100) t.step();
  ASSERT_TRUE(traffic(c).oneTimeCheck);
  const double hit = t.engine().clock().time;
  EXPECT_EQ(GameConstants::carHit, 1);
  EXPECT_FALSE(follower(c).enabled());
  EXPECT_FALSE(c.getComponent<Rigidbody>()->isKinematic());
  ASSERT_EQ(explosions(), 1u);
  const auto& burst = *t.engine().findObjectsOfType<game::ExplosionEffect>().front();
  EXPECT_LT(glm::distance(burst.transform().position(), c.transform().position()), 3.0f)
      << "placed at the contact";

  // Another blow: a new explosion and another removal scheduled, but no second count.
  t.stepSeconds(1.3);
  EXPECT_EQ(explosions(), 0u) << "a burst burns out";
  r.transform().setPosition({c.transform().position().x - 5, 0.9f, c.transform().position().z});
  r.getComponent<Rigidbody>()->setVelocity({12, 0, 0});
  t.stepSeconds(0.5);
  EXPECT_EQ(explosions(), 1u);
  EXPECT_EQ(GameConstants::carHit, 1);

  t.stepSeconds(hit + 4.9 - t.engine().clock().time);
  EXPECT_TRUE(c.activeSelf());
  t.stepSeconds(0.2);
  EXPECT_FALSE(c.activeSelf());
}

TEST_F(TrafficTest, TheQueueBehindARammedCarDrivesOnOnceTheWreckIsGone) {
  ground();
  GameObject& lead = car({0, 0, 10});
  GameObject& next = car({0, 0, 0});
  actionBox(40);
  ASSERT_TRUE(stepUntilStopped(next));
  rammer(lead.transform().position().z);
  t.stepSeconds(0.5);
  ASSERT_TRUE(traffic(lead).oneTimeCheck);
  EXPECT_FALSE(traffic(lead).isStopped) << "a wreck is not waiting";
  t.stepSeconds(10);
  EXPECT_FALSE(lead.activeSelf());
  EXPECT_GT(next.transform().position().z, 30) << "the follower went on to the next obstacle";
}

// The player's vehicle as the gameplay scene builds it: a body with a "Player" box and a child
// "ActionBumper", the same box tagged "Action". Traffic must wait for it and be rammed by it
// through the bumper while the "Player" box still meets whatever reacts to the player.
TEST_F(TrafficTest, ThePlayersVehicleIsActionToTrafficAndPlayerToEverythingElse) {
  ground();
  GameObject& c = car({0, 0, 0});
  GameObject& vehicle = object("PlayerCar", {0, 0.8f, 25});
  vehicle.setTag("Player");
  auto& body = vehicle.addComponent<Rigidbody>();
  body.setMass(1200);
  body.setKinematic(true);
  vehicle.addComponent<BoxCollider>().setSize({1.8f, 0.6f, 4});
  GameObject& bumper = object("ActionBumper", {0, 0.8f, 25}, &vehicle);
  bumper.setTag("Action");
  bumper.addComponent<BoxCollider>().setSize({1.8f, 0.6f, 4});

  ASSERT_TRUE(stepUntilStopped(c));
  EXPECT_EQ(traffic(c).otherObj.get(), &bumper);
  GameObject& walker = spawn("Civilian", vehicle.transform().position() + Vec3(3, -0.8f, 0));
  t.stepSeconds(0.2);
  EXPECT_TRUE(walker.getComponentInChildren<Animator>()->getBool("isTerrified"))
      << "the civilian still sees the player";

  // Thrown sideways into the waiting car.
  const Vec3 at = c.transform().position();
  vehicle.transform().setPosition({at.x - 4, 0.8f, at.z});
  body.setKinematic(false);
  body.setVelocity({12, 0, 0});
  t.stepSeconds(0.5);
  EXPECT_TRUE(traffic(c).oneTimeCheck);
  EXPECT_EQ(GameConstants::carHit, 1);
  EXPECT_FALSE(c.getComponent<Rigidbody>()->isKinematic());
}

TEST_F(TrafficTest, ACarNotTaggedVehicleNeverHaltsNorCrashesButStillSchedulesResumes) {
  ground();
  GameObject& c = car({0, 0, 0});
  c.setTag("Untagged");
  GameObject& action = actionBox(25);
  t.stepSeconds(5.5);  // through the box: kinematic cars pass static ones
  EXPECT_FALSE(traffic(c).isStopped);
  EXPECT_GT(c.transform().position().z, 20);
  EXPECT_TRUE(c.getComponent<Traffic>()->isInvoking("resumeMove")) << "the box has left";
  away(action);

  rammer(c.transform().position().z + 1);
  t.stepSeconds(0.5);
  EXPECT_FALSE(traffic(c).oneTimeCheck);
  EXPECT_EQ(GameConstants::carHit, 0);
  EXPECT_TRUE(follower(c).enabled());
  EXPECT_TRUE(c.getComponent<Rigidbody>()->isKinematic());
  EXPECT_EQ(explosions(), 0u);
}

TEST_F(TrafficTest, TramsAndCarsKeepUprightAlongTheirHeading) {
  ground();
  GameObject& lane = object("track");
  auto& path = lane.addComponent<SplinePath>();
  path.setPoints({{0, 0, 0}, {30, 0, 30}, {60, 0, 30}});
  GameObject& tram = spawn("Tram", {0, 0, 0});
  follower(tram).setPath(&path);
  t.stepSeconds(2);
  Transform& body = *tram.transform().find("Body");
  body.setLocalEulerAngles({10, 0, 5});
  t.step();
  // The body is built along its own x, front at -x.
  EXPECT_NEAR(glm::dot(-body.right(), tram.transform().forward()), 1, 1e-4f);
  EXPECT_NEAR(glm::dot(body.up(), tram.transform().up()), 1, 1e-4f);

  GameObject& car = object("car");
  car.addComponent<game::StraightTraffic>();
  car.transform().setEulerAngles({20, 70, -15});
  t.step();
  EXPECT_TRUE(Mathf::vecEqual(car.transform().eulerAngles(), {0, 70, 0}));
}

// The content's enemy car: the hit that empties its health only marks it dead; the next blows
// up the vehicle, leaves its explosion where it stood and counts one enemy.
TEST_F(TrafficTest, AnEnemyCarIsDestroyedByTheFirstHitAfterItsHealthRanOut) {
  ground();
  const Ref<GameObject> enemy(&spawn("EnemyCar", {0, 0.05f, 0}));
  t.step();
  auto& health = *enemy->getComponent<game::EnemyCar>();
  const Ref<GameObject> fx = health.explosion;
  ASSERT_TRUE(fx);
  health.ApplyDamage(60);
  health.ApplyDamage(40);
  EXPECT_TRUE(health.characterDied);
  EXPECT_FLOAT_EQ(health.health, 0);
  EXPECT_FLOAT_EQ(health.healthSlider->value(), 0);
  t.step();
  ASSERT_TRUE(enemy);
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_EQ(GameConstants::enemyDeadCount, 0);

  const Vec3 at = fx->transform().position();
  health.ApplyDamage(0.5f);
  health.ApplyDamage(30);  // lands in the same frame, on a vehicle already going
  EXPECT_EQ(GameConstants::enemyDeadCount, 1);
  t.step();
  EXPECT_FALSE(enemy);
  ASSERT_TRUE(fx);
  EXPECT_TRUE(fx->activeInHierarchy());
  EXPECT_EQ(fx->parent(), nullptr);
  EXPECT_TRUE(Mathf::vecEqual(fx->transform().position(), at));
}

// The demo street of the content: cars queue at the red light and at the crossing cart, the
// light's events reach the log, pedestrians cower from the jogger tagged "Player", and for a
// minute nobody is left standing for good.
TEST_F(TrafficTest, TheDemoStreetQueuesAtTheLightAndKeepsMoving) {
  t.loadScene("TrafficDemo");
  std::map<std::string, double> halted, longest;
  std::set<std::string> waitedFor;
  bool cowered = false;
  for (int i = 0; i < 120; ++i) {
    t.stepSeconds(0.5);
    for (const Traffic* c : t.engine().findObjectsOfType<Traffic>()) {
      const std::string& name = c->gameObject().name();
      halted[name] = c->isStopped ? halted[name] + 0.5 : 0;
      longest[name] = std::max(longest[name], halted[name]);
      if (c->isStopped && c->otherObj) waitedFor.insert(c->otherObj->name());
    }
    for (const game::Civilian* c : t.engine().findObjectsOfType<game::Civilian>()) {
      cowered =
          cowered || c->gameObject().getComponentInChildren<Animator>()->getBool("isTerrified");
    }
  }
  EXPECT_EQ(longest.size(), 5u);
  for (const auto& [car, seconds] : longest) EXPECT_LT(seconds, 20) << car;
  EXPECT_THAT(waitedFor, ::testing::Contains("stopLine"));
  EXPECT_THAT(waitedFor, ::testing::Contains(::testing::StartsWith("Car"))) << "a queue formed";
  EXPECT_EQ(t.log().count("green"), 3);  // at 0, 25 and 50 s
  EXPECT_EQ(t.log().count("red"), 2);
  EXPECT_TRUE(cowered);
  EXPECT_THAT(problems(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace vigil::test
