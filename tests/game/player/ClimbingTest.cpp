#include <gtest/gtest.h>

#include <cmath>

#include "FighterFixture.h"
#include "math/Rotation.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
#include "player/PlayerClimbing.h"

namespace vigil::test {
namespace {

// A climber facing +z towards a wall whose face is at z = 2, its normal -z. Its body sits behind
// its origin, as a climber's must, so hanging at the gap does not press it into the wall.
class Climbing : public FighterTest {
 protected:
  game::PlayerClimbing& climber(Vec3 at = {0, 2, 0}) {
    GameObject& o = object("climber", at);
    auto& shape = o.addComponent<SphereCollider>();
    shape.setRadius(0.3f);
    shape.setCenter({0, 0, -0.4f});
    body = &o.addComponent<Rigidbody>();
    auto& c = o.addComponent<game::PlayerClimbing>();
    t.step();
    return c;
  }
  void wall(Vec3 centre = {0, 2, 2.5f}, Vec3 size = {10, 10, 1}) {
    staticBox("wall", centre, size);
  }
  float gap(const game::PlayerClimbing& c) const { return 2 - c.transform().position().z; }

  Rigidbody* body = nullptr;
};

TEST_F(Climbing, GravityIsOffFromTheStartAndTheBodySettlesAFixedGapFromTheWall) {
  wall();
  auto& c = climber();
  EXPECT_FALSE(body->useGravity());
  float before = gap(c);
  const float s = 0.02f;
  for (int i = 0; i < 5; ++i) {
    c.handleClimbing({0, 0}, c.speed);
    // Each step closes the same share of what is left of the way to the gap.
    EXPECT_NEAR(gap(c) - 0.05f, (before - 0.05f) * (1 - 5 * s), 1e-4f) << "step " << i;
    before = gap(c);
  }
  t.step(200);
  EXPECT_NEAR(gap(c), 0.05f, 1e-3f);
  EXPECT_NEAR(glm::dot(c.transform().forward(), Vec3(0, 0, 1)), 1, 1e-4f) << "facing the wall";
}

TEST_F(Climbing, InputCrawlsAlongTheWallUnnormalisedAndAJumpPushesUpAndAway) {
  wall();
  auto& c = climber();
  c.handleClimbing({1, 1}, 5);
  const Vec3 v = body->velocity();
  EXPECT_NEAR(glm::length(v), 5 * std::sqrt(2.0f), 1e-3f);
  EXPECT_NEAR(v.x, 5, 1e-3f);
  EXPECT_NEAR(v.y, 5, 1e-3f);
  EXPECT_NEAR(v.z, 0, 1e-3f);

  push(InputEvent::keyDown(KeyCode::Space));
  t.step();
  const Vec3 jump = body->velocity();
  EXPECT_NEAR(jump.x, 0, 1e-3f);
  EXPECT_NEAR(jump.y, 5, 0.1f) << "set in the step, before the step moved it";
  EXPECT_NEAR(jump.z, -2, 0.1f) << "twice the wall's normal";
}

TEST_F(Climbing, AWallOnlySomeCornerRaysReachStillHoldsTheClimberAtTheGap) {
  // Covers the right-hand corners and the middle only.
  wall({5, 2, 2.5f}, {10.2f, 10, 1});
  auto& c = climber();
  t.step(200);
  EXPECT_NEAR(gap(c), 0.05f, 1e-3f);
}

TEST_F(Climbing, WithNoWallAheadNothingChangesAndTheBodyDriftsOn) {
  auto& c = climber();
  body->setVelocity({1, 0, 0});
  const Quat facing = c.transform().rotation();
  t.step(10);
  EXPECT_NEAR(body->velocity().x, 1, 1e-4f) << "no gravity, no climbing";
  EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
  EXPECT_NEAR(c.transform().position().x, 0.2f, 0.03f);
  EXPECT_NEAR(Rotation::angle(c.transform().rotation(), facing), 0, 1e-3f);
}

TEST_F(Climbing, EachStepLogsTheTurnAndTheFacing) {
  wall();
  auto& c = climber();
  t.log().clear();
  c.handleClimbing({0, 0}, 5);
  EXPECT_TRUE(t.log().contains("position: (0.00, 0.00, 0.00) player: (0.00, 0.00, 1.00)"));
}

}  // namespace
}  // namespace vigil::test
