/*
 * Exercises rigidbodies and colliders against the running physics world: falling, teleporting,
 * pushing, switching off, parenting, kicks, explosions and copying. The tests place objects
 * through the fixture, change them through transform or body, then step the simulation and compare
 * the outcome with hand-computed motion. Raycasts show whether the world, and not just the
 * transform, has followed. A step lasts 0.02 s, which the expected speeds and distances rely on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "math/Rotation.h"

namespace vigil::test {
namespace {

// Compares by the length of the difference, so the tolerance is a radius around the expected point
// and not a limit per axis.
MATCHER_P2(Near, expected, tolerance, "") {
  return glm::length(arg - expected) <= tolerance;
}

using Bodies = PhysicsTest;

struct FallCase {
  const char* name;
  bool useGravity;
  bool kinematic;
  float expectedY;
};

// Runs the same 3 second drop with different switches. The dynamic box comes to rest with its
// centre half its height above the ground, at 0.5; the other two must stay at 5.
class FallingBodies : public Bodies, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallingBodies, SettleWhereTheirSwitchesSay) {
  const FallCase& c = GetParam();
  ground();
  GameObject& box = dynamicBox("box", {0, 5, 0});
  auto& rb = *box.getComponent<Rigidbody>();
  rb.setUseGravity(c.useGravity);
  rb.setKinematic(c.kinematic);
  t.stepSeconds(3);
  EXPECT_NEAR(box.transform().position().y, c.expectedY, 0.02f);
  EXPECT_THAT(rb.velocity(), Near(Vec3(0, 0, 0), 0.05f));
  EXPECT_THAT(rb.position(), Near(box.transform().position(), 1e-5f))
      << "the transform follows the body";
}

INSTANTIATE_TEST_SUITE_P(Switches, FallingBodies,
                         ::testing::Values(FallCase{"dynamic", true, false, 0.5f},
                                           FallCase{"weightless", false, false, 5},
                                           FallCase{"kinematic", true, true, 5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Bodies, SettingTheWorldPositionTeleportsBodiesAndStaticColliders) {
  ground();
  GameObject& box = dynamicBox("box", {0, 0.5f, 0});
  GameObject& wall = staticBox("wall", {0, 1, 10}, {4, 2, 0.5f});
  t.step(5);
  // Both moves are made through the transform alone. The raycasts after the step check that the
  // body and the static wall really stand at their new places.
  box.transform().setPosition({20, 0.5f, 0});
  wall.transform().setPosition({0, 1, -10});
  t.step();
  EXPECT_THAT(box.getComponent<Rigidbody>()->position(), Near(Vec3(20, 0.5f, 0), 0.01f));
  const auto down = world().raycast({20, 5, 0}, {0, -1, 0});
  ASSERT_TRUE(down);
  EXPECT_EQ(&down->collider->gameObject(), &box);
  const auto back = world().raycast({0, 1, 0}, {0, 0, -1});
  ASSERT_TRUE(back);
  EXPECT_EQ(&back->collider->gameObject(), &wall);
  EXPECT_FALSE(world().raycast({0, 1, 0}, {0, 0, 1})) << "nothing is left where the wall was";
}

TEST_F(Bodies, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
  ground();
  GameObject& pusher = dynamicBox("pusher", {0, 0.5f, 0});
  pusher.getComponent<Rigidbody>()->setKinematic(true);
  GameObject& crate = dynamicBox("crate", {2, 0.5f, 0});
  for (int i = 0; i < 50; ++i) {
    // 0.04 m per 0.02 s step is 2 m/s. After 50 steps the pusher has gone from x = 0 to x = 2,
    // where the crate began, so the crate must have given way.
    pusher.transform().translate({0.04f, 0, 0}, Space::World);  // 2 m/s
    t.step();
  }
  EXPECT_THAT(pusher.getComponent<Rigidbody>()->velocity(), Near(Vec3(2, 0, 0), 0.05f))
      << "Bullet derives the kinematic body's velocity from its moves";
  // Two boxes 1 m wide in contact are 1 m apart at their centres; 0.9 leaves room for slight
  // overlap.
  EXPECT_GT(crate.transform().position().x, pusher.transform().position().x + 0.9f);
  EXPECT_GT(crate.transform().position().x, 2.5f) << "the crate was pushed along";
}

TEST_F(Bodies, KinematicStopsAtOnceAndDynamicAgainStartsFromRest) {
  GameObject& box = dynamicBox("box", {0, 20, 0});
  auto& rb = *box.getComponent<Rigidbody>();
  rb.setVelocity({3, 0, 0});
  t.stepSeconds(0.5);
  rb.setKinematic(true);
  // Taken right after the switch, without a step between, so any leftover drift or fall would
  // show.
  const Vec3 held = box.transform().position();
  t.stepSeconds(1);
  EXPECT_THAT(box.transform().position(), Near(held, 1e-5f));
  EXPECT_THAT(rb.velocity(), Near(Vec3(0, 0, 0), 1e-5f));

  rb.setKinematic(false);
  EXPECT_THAT(rb.velocity(), Near(Vec3(0, 0, 0), 1e-5f));
  t.step();
  EXPECT_THAT(rb.velocity(), Near(Vec3(0, -9.81f * 0.02f, 0), 1e-3f))
      << "one step of gravity from rest, none of the old sideways speed";
  EXPECT_LT(box.transform().position().y, held.y);
}

TEST_F(Bodies, SwitchingTheObjectOffTakesTheBodyOutUntilItReturnsAtRest) {
  GameObject& box = dynamicBox("box", {0, 5, 0});
  box.getComponent<Rigidbody>()->setUseGravity(false);
  box.getComponent<Rigidbody>()->setVelocity({0, 0, 4});
  t.step(10);
  box.setActive(false);
  const Vec3 left = box.transform().position();
  t.step(10);
  // The box drifted along z only, so this ray down the same line would hit it if it were still in
  // the world.
  EXPECT_FALSE(world().raycast({0, 5, -10}, {0, 0, 1})) << "out of the world while off";
  EXPECT_THAT(box.transform().position(), Near(left, 1e-6f));
  box.setActive(true);
  // Had the old 4 m/s survived, these ten steps would have carried it 0.8 m.
  t.step(10);
  EXPECT_THAT(box.transform().position(), Near(left, 1e-5f)) << "back at rest";
  EXPECT_TRUE(world().raycast({0, 5, -10}, {0, 0, 1}));
}

TEST_F(Bodies, CollidersMoveWithTheBodyOfTheirNearestAncestor) {
  ground();
  GameObject& cart = object("cart", {0, 4, 0});
  auto& cartBody = cart.addComponent<Rigidbody>();
  GameObject& hull = object("hull", {0, 3, 0}, &cart);  // a metre below the cart's origin
  hull.addComponent<BoxCollider>().setSize({2, 1, 2});
  GameObject& rider = object("rider", {0, 6, 0}, &cart);
  auto& riderBody = rider.addComponent<Rigidbody>();
  rider.addComponent<SphereCollider>();

  // The hull has no body of its own and belongs to the cart's. The rider is a child of the cart
  // too, but its own body comes first.
  EXPECT_EQ(hull.getComponent<Collider>()->attachedRigidbody(), &cartBody);
  EXPECT_EQ(rider.getComponent<Collider>()->attachedRigidbody(), &riderBody);
  t.stepSeconds(3);
  EXPECT_NEAR(cart.transform().position().y, 1.5f, 0.03f)
      << "the cart rests on its child's box, whose bottom is 1.5 m below the cart";

  cartBody.setEnabled(false);
  EXPECT_EQ(hull.getComponent<Collider>()->attachedRigidbody(), nullptr);
  // The rider falls along the same vertical line as this ray, so its body is given in the filter
  // for the hull to be the first hit.
  const auto hit = world().raycast({0, 5, 0}, {0, -1, 0}, 10, {layerBit(0), {}, &riderBody});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->gameObject(), &hull) << "the hull stays in the world, static";
}

TEST_F(Bodies, StaticCollidersFollowTheirObjectThroughParentsScaleAndChangesOfPlace) {
  GameObject& district = object("district", {0, 0, 0});
  GameObject& block = object("block", {0, 0, 0}, &district);
  GameObject& wall = object("wall", {0, 1, 10}, &block);
  auto& first = wall.addComponent<BoxCollider>();
  first.setSize({4, 2, 0.5f});
  wall.addComponent<BoxCollider>().setSize({4, 2, 0.5f});
  // Looks straight down from 5 m, above the wall's top at 2 m, and accepts the wall only as the
  // first thing hit.
  const auto wallBelow = [this, &wall](float x, float z) {
    const auto hit = world().raycast({x, 5, z}, {0, -1, 0}, 10);
    return hit && &hit->collider->gameObject() == &wall;
  };
  t.step();

  district.transform().setPosition({20, 0, 0});
  t.step();
  EXPECT_TRUE(wallBelow(20, 10)) << "a grandparent's move reaches the wall";
  EXPECT_FALSE(wallBelow(0, 10));

  // The wall sits 10 m along z from the block, so the block's 5 puts it at z = 15, still at the
  // district's x = 20.
  block.transform().setLocalPosition({0, 0, 5});
  t.step();
  EXPECT_TRUE(wallBelow(20, 15)) << "and so does the next one, after the world read the pose";

  // Tripling x widens the 4 m box to 12 m, from x = 14 to 26. The probe at 25 would have missed
  // the unscaled box, which ended at 22.
  block.transform().setLocalScale({3, 1, 1});
  t.step();
  EXPECT_TRUE(wallBelow(25, 15)) << "the parent's scale widens the box";

  // The wall carries two identical boxes. With one disabled, a hit can come only from the other.
  first.setEnabled(false);
  district.transform().setPosition({-20, 0, 0});
  t.step();
  EXPECT_TRUE(wallBelow(-20, 15)) << "the collider left on the object still follows it";

  auto& body = block.addComponent<Rigidbody>();
  body.setKinematic(true);
  block.transform().setPosition({-20, 0, 30});
  t.step();
  EXPECT_TRUE(wallBelow(-20, 40)) << "in a body's compound";
  body.setEnabled(false);
  // The block kept its local z of 30 when it was moved in world space, so the district's move
  // takes the wall to x = -40, z = 40.
  district.transform().setPosition({-40, 0, 0});
  t.step();
  EXPECT_TRUE(wallBelow(-40, 40)) << "static again once the body is gone";
}

struct SpinCase {
  const char* name;
  bool freeze;
  bool expectSpin;
};

class Spin : public Bodies, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(Spin, AnOffCentreKickTurnsABodyUnlessItsRotationIsFrozen) {
  GameObject& box = dynamicBox("box", {0, 5, 0});
  auto& rb = *box.getComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setFreezeRotation(GetParam().freeze);
  // The impulse along z acts 0.5 m beside the centre, giving an angular impulse of 0.5 * 5 = 2.5.
  // For a 1 kg cube with 1 m sides and an inertia of 1/6 that is about 15 rad/s, well above the 10
  // tested. The forward speed of about 5 m/s must appear in both cases.
  rb.addForceAtPosition({0, 0, 5}, {0.5f, 5, 0}, ForceMode::Impulse);
  t.step(5);
  EXPECT_GT(rb.velocity().z, 4.0f);
  EXPECT_EQ(glm::length(rb.angularVelocity()) > 10, GetParam().expectSpin);
}

INSTANTIATE_TEST_SUITE_P(Freeze, Spin,
                         ::testing::Values(SpinCase{"free", false, true},
                                           SpinCase{"frozen", true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Bodies, ExplosionsPushAwayLessWithDistanceAndNotBeyondTheirRadius) {
  const Vec3 blast(0, 5, 0);
  std::vector<Rigidbody*> bodies;
  for (const float x : {2.0f, 4.0f, 8.0f}) {
    Rigidbody* rb = dynamicBox("box", blast + Vec3(x, 0, 0)).getComponent<Rigidbody>();
    rb->setUseGravity(false);
    bodies.push_back(rb);
  }
  t.step();
  for (Rigidbody* rb : bodies) rb->addExplosionForce(100, blast, 6, 0, ForceMode::Impulse);
  t.step();
  // Distances to the nearest faces are 1.5, 3.5 and 7.5: shares of 75%, 42% and nothing.
  EXPECT_THAT(bodies[0]->velocity(), Near(Vec3(75, 0, 0), 0.5f));
  // The share falls linearly to zero at the radius: 1 - 3.5 / 6 leaves about 41.7 of the 100.
  EXPECT_THAT(bodies[1]->velocity(), Near(Vec3(100 * (1 - 3.5f / 6), 0, 0), 0.5f));
  EXPECT_THAT(bodies[2]->velocity(), Near(Vec3(0, 0, 0), 1e-6f));

  const Vec3 before = bodies[1]->velocity();
  bodies[1]->addExplosionForce(10, blast, 0, 2, ForceMode::VelocityChange);
  // Read without a step in between: the change of velocity must take effect at once.
  const Vec3 kick = bodies[1]->velocity() - before;
  EXPECT_NEAR(glm::length(kick), 10, 0.05f) << "no radius: full force at any distance";
  EXPECT_GT(kick.y, 0) << "the upwards modifier lifts";
}

TEST_F(Bodies, CopiesOfABodyMoveOnTheirOwn) {
  GameObject& original = dynamicBox("original", {0, 5, 0});
  original.getComponent<Rigidbody>()->setUseGravity(false);
  // Copied after gravity was switched off, and the copy has to inherit that to stay at y = 5
  // below.
  GameObject& copy = t.engine().instantiate(original, {10, 5, 0}, Rotation::identity());
  original.getComponent<Rigidbody>()->setVelocity({0, 0, 2});
  // 25 steps are half a second, so 2 m/s covers 1 m while the copy stands still.
  t.step(25);
  EXPECT_THAT(original.transform().position(), Near(Vec3(0, 5, 1), 0.01f));
  EXPECT_THAT(copy.transform().position(), Near(Vec3(10, 5, 0), 1e-5f));
  // The copy must still simulate once the original and its body are gone; at 1 m/s it rises half a
  // metre.
  t.engine().destroy(original);
  copy.getComponent<Rigidbody>()->setVelocity({0, 1, 0});
  t.step(25);
  EXPECT_THAT(copy.transform().position(), Near(Vec3(10, 5.5f, 0), 0.01f));
}

}  // namespace
}  // namespace vigil::test
