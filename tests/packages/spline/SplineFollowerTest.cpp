/*
 * Drives SplineFollower components along paths in a headless application and checks where they are
 * after a known stretch of simulated time. The fixture steps at 0.02 s, so one step moves a rider
 * by speed times 0.02 and a second is 50 steps. Straight 20 m paths make distance and x the same
 * number, which lets the expected values be worked out by hand. The tests cover the ends of a
 * path, start distances, pausing and switching off, and pushing other bodies.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestApp.h"
#include "math/Rotation.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "spline/SplineFollower.h"
#include "spline/SplinePath.h"

namespace vigil::test {
namespace {

class Followers : public ::testing::Test {
 protected:
  Followers() : t(TestApp::headlessOptions(0.02)) {}
  void SetUp() override {
    // An empty scene is enough, but it must be loaded before the helpers create objects in the
    // running engine.
    t.loadScene("S", [](Scene&) {});
  }

  // A straight path 20 m along +x, placed at `origin`.
  SplinePath& straightPath(Vec3 origin = {0, 0, 0}) {
    GameObject& o = t.engine().createObject("path");
    o.transform().setPosition(origin);
    auto& path = o.addComponent<SplinePath>();
    path.setPoints({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    return path;
  }
  // Leaves the rider configured but not yet moved: it sets off in the first step afterwards, so a
  // test can still change its start distance.
  SplineFollower& follower(SplinePath& path, float speed, bool loop) {
    GameObject& o = t.engine().createObject("rider");
    auto& f = o.addComponent<SplineFollower>();
    f.setPath(&path);
    f.setSpeed(speed);
    f.setLoop(loop);
    return f;
  }
  static Vec3 at(const SplineFollower& f) { return f.transform().position(); }

  TestApp t;
};

TEST_F(Followers, RideAtTheirSpeedFacingAlongThePath) {
  SplinePath& path = straightPath({0, 1, 0});
  SplineFollower& f = follower(path, 5, false);
  t.step();
  EXPECT_LT(glm::length(at(f) - Vec3(0.1f, 1, 0)), 1e-3f) << "placed on the path from the start";
  // The first step already covered 5 * 0.02 = 0.1, and 100 more steps add 10, hence 10.1 rather
  // than 10.
  t.stepSeconds(2);
  EXPECT_NEAR(f.distance(), 10.1f, 1e-3f);
  EXPECT_LT(glm::length(at(f) - Vec3(10.1f, 1, 0)), 1e-2f);
  EXPECT_LT(glm::length(f.transform().forward() - Vec3(1, 0, 0)), 1e-3f);

  GameObject& curve = t.engine().createObject("curve");
  auto& bend = curve.addComponent<SplinePath>();
  bend.setPoints({{0, 0, 0}, {5, 0, 5}, {10, 0, 0}, {15, 0, -5}});
  // The path is exchanged in mid-ride. The checks ask the new path about the rider's own distance,
  // so they hold whatever distance the exchange leaves it at.
  f.setPath(&bend);
  t.step(20);
  EXPECT_LT(glm::length(f.transform().forward() - bend.directionAt(f.distance())), 1e-3f);
  EXPECT_LT(glm::length(at(f) - bend.pointAt(f.distance())), 1e-4f);
}

// In 5 s a speed of 6 covers 30 m, 10 more than the path has. Forwards that ends at 20, or wraps
// to 30 - 20 = 10 when looping. Backwards the ride begins at the far end, so 20 - 30 = -10 is held
// at 0 or wraps to 10.
struct EndCase {
  const char* name;
  float speed;
  bool loop;
  float expectedDistance;  // after 5 s on the 20 m path
  SplineFollower::State expectedState;
};

class Ends : public Followers, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Ends, AtTheEndTheyStopOrGoRound) {
  const EndCase& c = GetParam();
  SplineFollower& f = follower(straightPath(), c.speed, c.loop);
  t.stepSeconds(5);
  EXPECT_NEAR(f.distance(), c.expectedDistance, 1e-3f);
  EXPECT_EQ(f.state(), c.expectedState);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Ends,
    ::testing::Values(EndCase{"stops", 6, false, 20, SplineFollower::State::Finished},
                      EndCase{"loops", 6, true, 10, SplineFollower::State::Moving},
                      EndCase{"backwardsStops", -6, false, 0, SplineFollower::State::Finished},
                      EndCase{"backwardsLoops", -6, true, 10, SplineFollower::State::Moving}),
    [](const auto& p) { return std::string(p.param.name); });

// The start distance is measured in the direction of travel: at speed -5, a start of 8 means 20 -
// 8 = 12, and the first step takes it to 11.9. On a loop it wraps, so 28 becomes 8 and -3 becomes
// 17; on an open path -3 is held at 0.
struct StartCase {
  const char* name;
  float speed;
  bool loop;
  float startDistance;
  float expectedDistance;  // after the first 0.02 s step on the 20 m path
};

class Starts : public Followers, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Starts, SetOffTheirStartDistanceIntoTheirWay) {
  const StartCase& c = GetParam();
  SplineFollower& f = follower(straightPath(), c.speed, c.loop);
  f.setStartDistance(c.startDistance);
  t.step();
  EXPECT_NEAR(f.distance(), c.expectedDistance, 1e-3f);
  EXPECT_NEAR(at(f).x, c.expectedDistance, 1e-2f) << "placed there";

  t.stepSeconds(1);
  f.stop();
  // Taking the first step's movement off the expected distance gives the starting point: 8.1 - 0.1
  // = 8 forwards, 11.9 + 0.1 = 12 backwards. A backwards loop with start 0 must return to 20, not
  // to 0, although both are the same place on a loop.
  EXPECT_NEAR(f.distance(), c.expectedDistance - c.speed * 0.02f, 1e-3f)
      << "stop goes back to where it set off";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Starts,
    ::testing::Values(StartCase{"along", 5, false, 8, 8.1f},
                      StartCase{"wrappedRoundALoop", 5, true, 28, 8.1f},
                      StartCase{"negativeWrappedRoundALoop", 5, true, -3, 17.1f},
                      StartCase{"clampedBelowTheStart", 5, false, -3, 0.1f},
                      StartCase{"backwardsFromTheEnd", -5, false, 8, 11.9f},
                      StartCase{"backwardsAtTheEnd", -5, false, 0, 19.9f},
                      StartCase{"backwardsLoopingAtTheEnd", -5, true, 0, 19.9f}),
    [](const auto& p) { return std::string(p.param.name); });

// Unlike on a loop, 28 is held at 20 here, and a rider already at the end is finished after its
// first step.
TEST_F(Followers, AStartBeyondTheEndOfAnOpenPathFinishesThere) {
  SplineFollower& f = follower(straightPath(), 5, false);
  f.setStartDistance(28);
  t.step();
  EXPECT_NEAR(f.distance(), 20, 1e-3f);
  EXPECT_EQ(f.state(), SplineFollower::State::Finished);
}

TEST_F(Followers, PauseHoldsUntilResumeAndStopGoesBackToTheStart) {
  SplineFollower& f = follower(straightPath(), 2, false);
  t.stepSeconds(1);
  f.pause();
  const Vec3 held = at(f);
  t.stepSeconds(1);
  EXPECT_EQ(at(f), held);
  // Switching the component and then its object off and on runs through both ways of being
  // disabled; neither may restart the ride.
  f.setEnabled(false);
  f.setEnabled(true);
  f.gameObject().setActive(false);
  f.gameObject().setActive(true);
  t.stepSeconds(1);
  EXPECT_EQ(at(f), held) << "nothing but resume ends a pause";
  EXPECT_EQ(f.state(), SplineFollower::State::Paused);

  ASSERT_TRUE(f.callMethod("Resume"));
  t.stepSeconds(1);
  EXPECT_NEAR(at(f).x, held.x + 2, 1e-3f);

  ASSERT_TRUE(f.callMethod("Stop"));
  // No step is taken between Stop and this check, so the call itself has to move the object.
  EXPECT_LT(glm::length(at(f)), 1e-4f) << "back at the start at once";
  t.stepSeconds(1);
  EXPECT_LT(glm::length(at(f)), 1e-4f) << "and held there";
  // After a stop, too, it takes resume to set off again, this time from 0, so one second at speed
  // 2 ends at x = 2.
  f.resume();
  t.stepSeconds(1);
  EXPECT_NEAR(at(f).x, 2, 1e-3f);
}

TEST_F(Followers, SwitchedOffTheyHaltWhereTheyAre) {
  SplineFollower& f = follower(straightPath(), 4, true);
  t.stepSeconds(1);
  f.setEnabled(false);
  const Vec3 left = at(f);
  t.stepSeconds(1);
  EXPECT_EQ(at(f), left);
  f.setEnabled(true);
  t.stepSeconds(1);
  // Only the 4 m of the last second are added; the second spent switched off must not be caught
  // up.
  EXPECT_NEAR(at(f).x, left.x + 4, 1e-3f) << "and ride on from there";
}

TEST_F(Followers, CarryAKinematicBodyAlong) {
  SplineFollower& f = follower(straightPath({0, 1, 0}), 3, false);
  f.gameObject().addComponent<BoxCollider>();
  auto& body = f.gameObject().addComponent<Rigidbody>();
  body.setKinematic(true);
  GameObject& crate = t.engine().createObject("crate");
  crate.transform().setPosition({4, 1, 0});
  crate.addComponent<BoxCollider>();
  // Nothing lies beneath the crate, so without gravity it stays at the rider's height until it is
  // hit.
  crate.addComponent<Rigidbody>().setUseGravity(false);
  t.stepSeconds(1);
  // The body must carry the ride's velocity as well as its position.
  EXPECT_LT(glm::length(body.velocity() - Vec3(3, 0, 0)), 0.05f);
  EXPECT_LT(glm::length(body.position() - at(f)), 1e-4f);
  t.stepSeconds(2);
  // After three seconds the rider is near x = 9, far beyond the crate's start at 4, so the crate
  // can be ahead only by having been pushed.
  EXPECT_GT(crate.transform().position().x, at(f).x + 0.9f) << "pushed ahead of the rider";
}

}  // namespace
}  // namespace vigil::test
