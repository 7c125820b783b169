/*
 * Walks, runs, jumps and drops a PlayerMovement hero and compares position, vertical speed and
 * animator flags with values worked out by hand. Stick and key events feed the movement script,
 * which moves a CharacterController relative to a camera object and sets the "movement" and "run"
 * bools on the probe model. Tests that start from the ground call settle() first, because the hero
 * is placed slightly above it. The expected numbers rest on the fixture's fixed step, so a change
 * of step there must be matched here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FighterFixture.h"
#include "math/Rotation.h"
#include "physics/CharacterController.h"
#include "player/PlayerMovement.h"

namespace vigil::test {
namespace {

// Must equal the fixed step that FighterTest passes to TestApp. One step of gravity then changes
// the vertical speed by 9.81 * 0.02 = 0.1962.
constexpr float dt = 0.02f;
constexpr float g = 9.81f;

class Locomotion : public FighterTest {
 protected:
  // The hero standing on the ground at `feet`, walking relative to a camera turned `camHeading`
  // degrees about the vertical.
  game::PlayerMovement& hero(Vec3 feet = {0, 0.1f, 0}, float camHeading = 0) {
    GameObject& cam = object("cam", {0, 5, -10});
    // The camera also looks 20 degrees down, so the walking tests show that its pitch neither
    // slows the hero nor tilts the path.
    cam.transform().setRotation(Rotation::fromEuler({20, camHeading, 0}));
    GameObject& root = object("hero", feet);
    // The hero is inactive until its controller and camera are assigned, so the movement script
    // does not run without them.
    root.setActive(false);
    auto& cc = root.addComponent<CharacterController>();
    cc.setCenter({0, 1, 0});
    driver = &probeModel(root);
    auto& movement = root.addComponent<game::PlayerMovement>();
    movement.controller = &cc;
    movement.cam = &cam;
    root.setActive(true);
    return movement;
  }
  // Lets the hero settle on the ground.
  void settle() { t.step(30); }
  Vec3 at(const game::PlayerMovement& m) const { return m.transform().position(); }
  Animator& anim() const { return animatorOf(*driver); }

  game::CharacterAnimation* driver = nullptr;
};

struct Walk {
  float h, v, camHeading;
  Vec3 direction;  // in the world
};

class Walking : public Locomotion, public ::testing::WithParamInterface<Walk> {};

TEST_P(Walking, AnyDeflectionWalksAtFourUnitsASecondRelativeToTheCameraAndFacesThatWay) {
  ground();
  const Walk w = GetParam();
  auto& m = hero({0, 0.1f, 0}, w.camHeading);
  settle();
  const Vec3 before = at(m);
  // The stick stays deflected until changed, so the hero walks for all 50 steps. The fixture's
  // dead zone of 0 lets even the 0.05 nudge count.
  stick(w.h, w.v);
  t.step(50);  // one second
  const Vec3 moved = at(m) - before;
  EXPECT_NEAR(moved.x, w.direction.x * 4, 0.05f);
  EXPECT_NEAR(moved.z, w.direction.z * 4, 0.05f);
  EXPECT_NEAR(moved.y, 0, 0.01f) << "still on the ground";
  EXPECT_NEAR(glm::dot(m.transform().forward(), w.direction), 1, 1e-4f) << "faces its way";
  EXPECT_FLOAT_EQ(m.walk_speed, 4);
  EXPECT_TRUE(anim().getBool("movement"));
}

INSTANTIATE_TEST_SUITE_P(
    Sticks, Walking,
    ::testing::Values(Walk{0.05f, 0, 0, {1, 0, 0}},  // a tiny nudge right
                      Walk{0, 1, 0, {0, 0, 1}},      // full forward
                      Walk{-0.3f, -0.3f, 0, {-0.70711f, 0, -0.70711f}},
                      Walk{0, 0.5f, 90, {1, 0, 0}},  // forward of a camera to the right
                      Walk{1, 0, 180, {-1, 0, 0}}));

TEST_F(Locomotion, RunningIsJudgedPerAxisAndChangesOnlyTheLook) {
  ground();
  auto& m = hero();
  settle();
  struct Case {
    float h, v;
    bool runs;
  };
  // The pair 0.79, 0.79 has a length of about 1.12 but does not run, because neither axis reaches
  // 0.8. The sign of an axis does not matter.
  for (const Case c : {Case{0.8f, 0, true}, Case{0.79f, 0.79f, false}, Case{0, -0.8f, true},
                       Case{-0.85f, 0.2f, true}, Case{0.5f, 0, false}}) {
    stick(c.h, c.v);
    const Vec3 before = at(m);
    t.step(10);
    EXPECT_EQ(anim().getBool("run"), c.runs) << c.h << ", " << c.v;
    // Ten steps at 4 units a second cover 0.8 units, whether the hero runs or not.
    EXPECT_NEAR(glm::length(at(m) - before), 4 * 10 * dt, 0.02f) << c.h << ", " << c.v;
  }
}

TEST_F(Locomotion, WithoutInputNothingTurnsOrWalksButGravityStillPulls) {
  ground();
  auto& m = hero({0, 3, 0});
  m.transform().setRotation(Rotation::fromEuler({0, 40, 0}));
  stick(0.5f, 0.5f);
  t.step(2);
  stick(0, 0);
  // One step lets the centred stick take effect before position and facing are recorded.
  t.step();
  const Vec3 start = at(m);
  const Quat facing = m.transform().rotation();
  t.step(10);
  EXPECT_FLOAT_EQ(at(m).x, start.x);
  EXPECT_FLOAT_EQ(at(m).z, start.z);
  EXPECT_LT(at(m).y, start.y - 0.1f) << "falling";
  EXPECT_NEAR(Rotation::angle(m.transform().rotation(), facing), 0, 1e-3f);
  EXPECT_FALSE(anim().getBool("movement"));
  EXPECT_FALSE(anim().getBool("run"));
}

TEST_F(Locomotion, AJumpLeavesTheGroundAtTheSquareRootOfThreeGAndRisesHalfAgainItsHeight) {
  ground();
  auto& m = hero();
  settle();
  const float floor = at(m).y;
  press({KeyCode::Space});
  // The press is seen at the start of the step, gravity takes its share at the end.
  EXPECT_NEAR(m.playerVelocity.y, std::sqrt(3 * g) - g * dt, 1e-4f);
  float top = at(m).y;
  bool landed = false;
  for (int i = 0; i < 100 && !landed; ++i) {
    t.step();
    top = std::max(top, at(m).y);
    // Being grounded counts as a landing only once the hero no longer rises, so a flag still set
    // at take-off cannot end the loop. The flight lasts about 1.1 s, or 55 steps, well within the
    // 100 allowed.
    landed = m.groundedPlayer && m.playerVelocity.y <= 0;
  }
  EXPECT_NEAR(top - floor, 1.5f, 0.06f);
  EXPECT_TRUE(landed);
  t.step();
  EXPECT_FLOAT_EQ(m.playerVelocity.y, -g * dt) << "reset on landing, one step of gravity left";
}

TEST_F(Locomotion, JumpPressesInTheAirOrWhileSwingingDoNothing) {
  ground();
  auto& m = hero({0, 4, 0});
  t.step(3);
  ASSERT_FALSE(m.groundedPlayer);
  const float falling = m.playerVelocity.y;
  press({KeyCode::Space});
  EXPECT_NEAR(m.playerVelocity.y, falling - g * dt, 1e-4f) << "airborne: no lift";

  m.isSwinging = true;
  const float height = at(m).y;
  const float speed = m.playerVelocity.y;
  press({KeyCode::Space});
  t.step(10);
  // Swinging freezes the vertical speed instead of zeroing it; the height holds although the
  // stored speed is still downward.
  EXPECT_FLOAT_EQ(m.playerVelocity.y, speed) << "no jump and no gravity";
  EXPECT_FLOAT_EQ(at(m).y, height);
}

TEST_F(Locomotion, WalkingOffALedgeFallsFromOneStepOfGravityAndAccelerates) {
  // The ledge ends at x = 1 with nothing below it. At 4 units a second the hero is over the edge
  // after about 13 steps, which leaves ample room for ten in the air.
  staticBox("ledge", {0, -0.5f, 0}, {2, 1, 2});
  auto& m = hero();
  settle();
  ASSERT_TRUE(m.groundedPlayer);
  EXPECT_FLOAT_EQ(m.playerVelocity.y, -g * dt) << "standing keeps one step of gravity";
  stick(1, 0);
  int airborne = 0;
  for (int i = 0; i < 60 && airborne < 10; ++i) {
    t.step();
    if (!m.groundedPlayer) ++airborne;
  }
  ASSERT_EQ(airborne, 10);
  // The step of gravity kept while standing is not reset on leaving the ledge, so ten steps in the
  // air make eleven shares, about -2.16.
  EXPECT_NEAR(m.playerVelocity.y, -g * dt * 11, 1e-3f);
}

}  // namespace
}  // namespace vigil::test
