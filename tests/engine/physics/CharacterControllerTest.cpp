/*
 * Drives a character controller against floors, walls, ledges, slopes, steps, triggers and a loose
 * body. Each test places colliders and one controller, lets a Walker feed it a move per frame,
 * steps the app for a set time and checks where the feet ended up. The expected places come from
 * speed times stepped time, so speeds, durations and box sizes have to be changed together.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "math/Rotation.h"
#include "physics/CharacterController.h"

namespace vigil::test {
namespace {

constexpr float Gravity = -9.81f;

// Walks its controller at a velocity each frame, under gravity, as a player script would.
class Walker : public Component {
 public:
  Vec3 velocity{0, 0, 0};
  float fall = 0;

  void update() override {
    auto& cc = *gameObject().getComponent<CharacterController>();
    const float dt = Time::deltaTime();
    // On the ground the speed is set to -1 rather than 0, so a grounded move still pushes down, by
    // 2 cm in a 0.02 s frame. It also forgets the speed of the last fall: the first airborne frame
    // after standing gives -1 - 9.81 * 0.02 = -1.196.
    fall = cc.isGrounded() ? -1.0f : fall + Gravity * dt;
    cc.move((velocity + Vec3(0, fall, 0)) * dt);
  }
};

class Characters : public PhysicsTest {
 protected:
  // A controller 2 m tall whose feet are at `feet`.
  CharacterController& character(Vec3 feet, Vec3 velocity) {
    GameObject& o = object("hero", feet);
    auto& cc = o.addComponent<CharacterController>();
    // Raises the shape by half its height, so that the object's own position is at the feet, which
    // feet() relies on.
    cc.setCenter({0, 1, 0});
    o.addComponent<Walker>().velocity = velocity;
    return cc;
  }
  Vec3 feet(const CharacterController& cc) const { return cc.transform().position(); }
};

TEST_F(Characters, StandingOnAFloorStaysGroundedAndStill) {
  ground();
  auto& cc = character({0, 0.5f, 0}, {0, 0, 0});
  t.stepSeconds(1);
  // The first second covers the drop from 0.5 m. The height reached then is the reference for the
  // next 100 frames, so slow sinking fails as well as jitter.
  const float settled = feet(cc).y;
  EXPECT_NEAR(settled, cc.skinWidth(), 0.02f) << "feet a skin above the floor";
  for (int i = 0; i < 100; ++i) {
    t.step();
    ASSERT_TRUE(cc.isGrounded()) << "frame " << i;
    ASSERT_NEAR(feet(cc).y, settled, 1e-4f) << "frame " << i;
  }
}

TEST_F(Characters, WalkingIntoAWallSlidesAlongIt) {
  ground();
  staticBox("wall", {3, 1.5f, 0}, {1, 3, 40});  // its face at x = 2.5
  // Unhindered, 2 s at 3 m/s would reach x = 6, well past the wall's face, while z goes from -5 to
  // 1.
  auto& cc = character({0, 0, -5}, {3, 0, 3});
  t.stepSeconds(2);
  EXPECT_LE(feet(cc).x, 2.5f - cc.radius()) << "never into the wall";
  EXPECT_GE(feet(cc).x, 2.5f - cc.radius() - cc.skinWidth() - 0.01f) << "but up against it";
  EXPECT_NEAR(feet(cc).z, 1, 0.15f) << "the part of the move along the wall is kept";
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_TRUE(cc.collisionFlags() & CharacterController::Collided::Sides);
}

TEST_F(Characters, WalkingOffALedgeFalls) {
  staticBox("ledge", {0, 4.5f, 0}, {4, 1, 4});  // top at y = 5, edge at z = 2
  ground();
  auto& cc = character({0, 5.1f, 0}, {0, 0, 4});
  // Five frames at 4 m/s cover 0.4 m, still over the ledge; the next second takes z to about 4.4,
  // past the edge.
  t.step(5);
  EXPECT_TRUE(cc.isGrounded());
  t.stepSeconds(1);
  EXPECT_FALSE(cc.isGrounded()) << "in the air after leaving the edge";
  EXPECT_LT(feet(cc).y, 4);
  t.stepSeconds(2);
  EXPECT_TRUE(cc.isGrounded()) << "down on the ground below";
  EXPECT_NEAR(feet(cc).y, cc.skinWidth(), 0.02f);
}

struct Obstacle {
  const char* name;
  std::function<void(Engine&)> build;  // something across z in [2, 6]
  bool passes;
};

class Obstacles : public Characters, public ::testing::WithParamInterface<Obstacle> {};

TEST_P(Obstacles, SlopesAndStepsAreClimbedUpToTheLimits) {
  ground();
  GetParam().build(t.engine());
  auto& cc = character({0, 0, 0}, {0, 0, 3});
  // Unhindered this ends at z = 3 * 1.7 = 5.1, between the 4 asked of a climber and the step's far
  // end at 6.
  t.stepSeconds(1.7);  // far enough to be on top, not so far as to walk off the step's end
  if (GetParam().passes) {
    EXPECT_GT(feet(cc).z, 4) << "got onto it";
    EXPECT_GT(feet(cc).y, 0.15f);
  } else {
    EXPECT_LT(feet(cc).z, 2) << "held back in front of it";
    EXPECT_LT(feet(cc).y, 0.15f);
  }
}

void ramp(Engine& engine, float degrees) {
  // A long thin slab tilted up toward +z, its lower edge sunk into the floor at z = 2.
  GameObject& o = engine.createObject("ramp");
  const float length = 8;
  const float rad = degrees * Mathf::Deg2Rad;
  // The box turns about its middle, so the middle goes half a length up the slope from the lower
  // end. At 20 degrees that is y = 4 * 0.342 - 0.2 = 1.17 and z = 2 + 4 * 0.94 = 5.76. Sinking the
  // end leaves no lip, so the angle alone decides.
  o.transform().setPositionAndRotation(
      {0, std::sin(rad) * length / 2 - 0.2f, 2 + std::cos(rad) * length / 2},
      Rotation::fromEuler({-degrees, 0, 0}));
  o.addComponent<BoxCollider>().setSize({6, 0.2f, length});
}

void step(Engine& engine, float height) {
  GameObject& o = engine.createObject("step");
  o.transform().setPosition({0, height / 2, 4});
  o.addComponent<BoxCollider>().setSize({6, height, 4});
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Obstacles,
    ::testing::Values(Obstacle{"gentleRamp", [](Engine& e) { ramp(e, 20); }, true},
                      Obstacle{"steepRamp", [](Engine& e) { ramp(e, 60); }, false},
                      Obstacle{"lowStep", [](Engine& e) { step(e, 0.25f); }, true},
                      Obstacle{"highStep", [](Engine& e) { step(e, 0.6f); }, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Characters, AControllerSetsOffTriggersAndBlocksBodies) {
  ground();
  GameObject& zone = staticBox("zone", {0, 1, 4}, {4, 2, 2});
  zone.getComponent<Collider>()->setTrigger(true);
  zone.addComponent<ContactLog>();
  auto& cc = character({0, 0, 0}, {0, 0, 3});
  cc.gameObject().addComponent<ContactLog>();
  // Three seconds lead to about z = 9, into the zone at z = 3 and out at 5, so one enter and one
  // exit are due.
  t.stepSeconds(3);
  const auto journal = takeContacts();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "zone.triggerEnter(hero)"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "hero.triggerEnter(zone)"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "zone.triggerExit(hero)"), 1);

  // Standing still keeps the head under the ball. Resting on a 2 m head, the ball's middle is near
  // 2.5; on the floor it would be near 0.5.
  cc.gameObject().getComponent<Walker>()->velocity = {0, 0, 0};
  GameObject& ball = dynamicSphere("ball", feet(cc) + Vec3(0, 4, 0));
  t.stepSeconds(2);
  EXPECT_GT(ball.transform().position().y, 2.0f) << "the ball rests on the controller's head";
}

}  // namespace
}  // namespace vigil::test
