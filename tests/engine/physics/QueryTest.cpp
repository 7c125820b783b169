/*
 * Checks the world's queries, which are rays, overlaps and swept shapes, against boxes and spheres
 * at known places. The expected distances follow from the boxes' middles and half sizes. Filters
 * decide by layer, by trigger and by one ignored collider or body, and the table in the first test
 * runs the same ray through each of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "physics/CapsuleCollider.h"
#include "physics/Physics.h"

namespace vigil::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;

using Queries = PhysicsTest;

std::vector<std::string> namesOf(const std::vector<Collider*>& colliders) {
  std::vector<std::string> out;
  for (const Collider* c : colliders) out.push_back(c->gameObject().name());
  return out;
}

TEST_F(Queries, ARayReportsItsNearestHitThroughTheFilter) {
  staticBox("near", {0, 0, 5}, {2, 2, 1});
  staticBox("far", {0, 0, 10}, {2, 2, 1}).setLayer(4);
  GameObject& mist = staticBox("mist", {0, 0, 2}, {2, 2, 1});
  mist.getComponent<Collider>()->setTrigger(true);
  GameObject& crate = dynamicBox("crate", {0, 0, 3});
  // Otherwise the step would lower the crate and change what the ray meets.
  crate.getComponent<Rigidbody>()->setUseGravity(false);
  t.step();

  const Vec3 from(0, 0.5f, 0);
  const Vec3 forward(0, 0, 1);
  struct Case {
    const char* why;
    QueryFilter filter;
    const char* expect;
    float distance;
  };
  // A hit is expected at the middle less half the depth: 2 - 0.5 = 1.5 for the mist, then 2.5, 4.5
  // and 9.5 for the crate, near and far.
  const Case cases[] = {
      {"triggers are hit unless told", {}, "mist", 1.5f},
      {"ignoring triggers", {AllLayers, QueryTriggers::Ignore, nullptr}, "crate", 2.5f},
      {"ignoring a body",
       {AllLayers, QueryTriggers::Ignore, crate.getComponent<Rigidbody>()},
       "near",
       4.5f},
      {"ignoring one collider",
       {AllLayers, QueryTriggers::Collide, mist.getComponent<Collider>()},
       "crate",
       2.5f},
      {"only layer 4", {layerBit(4), QueryTriggers::UseGlobal, nullptr}, "far", 9.5f},
  };
  for (const Case& c : cases) {
    // The direction is three units long on purpose: distances must still come out in metres, not
    // in multiples of its length.
    const auto hit = world().raycast(from, forward * 3.0f, 100, c.filter);
    ASSERT_TRUE(hit) << c.why;
    EXPECT_EQ(hit->collider->gameObject().name(), c.expect) << c.why;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.why;
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f) << c.why;
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f) << c.why;
  }
  // From here on a query without a trigger choice of its own skips the mist, so the crate behind
  // it comes first.
  world().setQueriesHitTriggers(false);
  EXPECT_EQ(Physics::raycast(from, forward)->collider->gameObject().name(), "crate")
      << "the world's setting decides for queries that do not say";
  EXPECT_FALSE(world().raycast(from, forward, 1.4f)) << "too short to reach the mist";
  EXPECT_FALSE(world().raycast(from, -forward)) << "nothing behind";
}

TEST_F(Queries, AnEndlessRayReachesAcrossTheWholeWorld) {
  staticBox("beacon", {0, 0, 40000}, {10, 10, 10});
  staticBox("spawn", {0, -5, 0}, {1, 1, 1});
  // No length is given, so the default reach must cover the 40000 - 5 = 39995 to the beacon's
  // face. The ray limited to 39000 below stops short of it.
  const auto hit = world().raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name(), "beacon");
  EXPECT_NEAR(hit->distance, 39995, 0.5f);
  EXPECT_FALSE(world().raycast({0, 0, 0}, {0, 0, 1}, 39000));
}

TEST_F(Queries, ASphereOverlapFindsTheCollidersInsideItInIdOrder) {
  std::vector<Collider*> inside;
  for (int i = 0; i < 6; ++i) {
    GameObject& o =
        staticBox("box" + std::to_string(i), {static_cast<float>(i) * 3 - 6, 0, 0}, {1, 1, 1});
    // The boxes stand at x = -6, -3, 0, 3, 6 and 9. The one at 3 is the tightest fit: its nearest
    // edge is 3.5 across and 0.5 along from the sphere's middle, about 3.54 away and just within
    // 3.6.
    if (i >= 1 && i <= 3) inside.push_back(o.getComponent<Collider>());
  }
  GameObject& cart = object("cart", {0, 0, 3});
  // Kinematic, so the cart and its spheres do not fall during the steps between the two overlaps.
  cart.addComponent<Rigidbody>().setKinematic(true);
  GameObject& inner = object("inner", {0, 0, 3}, &cart);
  inner.addComponent<SphereCollider>();
  object("outer", {0, 0, 8}, &cart).addComponent<SphereCollider>();
  inside.push_back(inner.getComponent<Collider>());
  // Sorted by id, so the expected order does not lean on the order in which the objects were made.
  std::sort(inside.begin(), inside.end(),
            [](const Collider* a, const Collider* b) { return a->id() < b->id(); });

  // No step has run since the colliders were added, so the query must find them without one.
  const auto found = world().overlapSphere({-1, 0, 1}, 3.6f);
  EXPECT_THAT(namesOf(found), ElementsAreArray(namesOf(inside)))
      << "the box at -6, the box at 6 and the cart's far sphere are out of reach";
  t.step(3);
  EXPECT_EQ(world().overlapSphere({-1, 0, 1}, 3.6f), found) << "the same world, the same order";
  // None of these objects was put on layer 1, so the same sphere finds nothing.
  EXPECT_THAT(namesOf(world().overlapSphere({-1, 0, 1}, 3.6f, {layerBit(1)})),
              ::testing::IsEmpty());
}

TEST_F(Queries, SweptShapesStopWhereTheyFirstTouch) {
  staticBox("wall", {0, 1, 10}, {20, 2, 1});  // its face at z = 9.5
  staticBox("floor", {0, -0.5f, 0}, {20, 1, 40});
  const auto sphere = world().sphereCast({0, 1, 0}, 0.5f, {0, 0, 1});
  ASSERT_TRUE(sphere);
  EXPECT_EQ(sphere->collider->gameObject().name(), "wall");
  // The distance is how far the middle travels, 9.5 - 0.5 = 9, while the point lies on the wall's
  // face.
  EXPECT_NEAR(sphere->distance, 9, 1e-3f);
  EXPECT_NEAR(sphere->point.z, 9.5f, 1e-3f);
  EXPECT_NEAR(sphere->normal.z, -1, 1e-3f);

  // The first two arguments are the middles of the capsule's round ends. Lying across the path, it
  // reaches ahead by its radius alone: 9.5 - 0.25 = 9.25.
  const auto lying = world().capsuleCast({-2, 1, 0}, {2, 1, 0}, 0.25f, {0, 0, 1}, 20);
  ASSERT_TRUE(lying);
  EXPECT_NEAR(lying->distance, 9.25f, 1e-3f);
  const auto falling = world().capsuleCast({0, 3, 0}, {0, 4, 0}, 0.5f, {0, -1, 0});
  ASSERT_TRUE(falling);
  EXPECT_EQ(falling->collider->gameObject().name(), "floor");
  // The lower end's middle starts at y = 3, so the capsule's lowest point has 3 - 0.5 = 2.5 to
  // fall.
  EXPECT_NEAR(falling->distance, 2.5f, 1e-3f);
  // The sphere needs 9 to touch the wall, so a sweep of 8.5 ends before it.
  EXPECT_FALSE(world().sphereCast({0, 1, 0}, 0.5f, {0, 0, 1}, 8.5f));
}

}  // namespace
}  // namespace vigil::test
