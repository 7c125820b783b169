/*
 * Checks which colliders the physics world takes as static and what triangles it makes from them.
 * One test reads the list back from a mixed scene, another compares a turned, scaled box with
 * corners worked out by hand. The parameterised suite then puts each shape through the same
 * checks: triangles must face outward, and raycasts must hit where the vertices are.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "math/Rotation.h"
#include "physics/CapsuleCollider.h"
#include "physics/CharacterController.h"
#include "physics/MeshCollider.h"

namespace vigil::test {
namespace {

using ::testing::ElementsAre;

using StaticGeometry = PhysicsTest;

TEST_F(StaticGeometry, OnlySolidCollidersWithoutABodyAreStatic) {
  GameObject& floor = staticBox("floor", {0, 0, 0}, {10, 1, 10});
  staticBox("zone", {0, 2, 0}, {1, 1, 1}).getComponent<Collider>()->setTrigger(true);
  dynamicBox("crate", {0, 5, 0});
  GameObject& cart = object("cart", {5, 5, 0});
  cart.addComponent<Rigidbody>().setKinematic(true);
  // The seat has no Rigidbody of its own; the one on its parent cart keeps it out of the list,
  // even though that body is kinematic.
  object("seat", {5, 5, 0}, &cart).addComponent<SphereCollider>();
  object("hero", {0, 1, 3}).addComponent<CharacterController>();
  GameObject& rock = object("rock", {3, 0, 3});
  rock.addComponent<SphereCollider>();
  GameObject& off = staticBox("off", {0, 0, 9}, {1, 1, 1});
  off.getComponent<Collider>()->setEnabled(false);

  const auto found = world().staticColliders();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(&found[0]->gameObject(), &floor);
  EXPECT_EQ(&found[1]->gameObject(), &rock);
  cart.getComponent<Rigidbody>()->setEnabled(false);
  EXPECT_EQ(world().staticColliders().size(), 3u) << "the seat is static once its body is off";
}

TEST_F(StaticGeometry, ABoxGivesItsTwelveTrianglesInTheWorld) {
  GameObject& box = object("box", {1, 2, 3});
  box.transform().setRotation(Rotation::fromEuler({0, 90, 0}));
  box.transform().setLocalScale({2, 1, 1});
  auto& collider = box.addComponent<BoxCollider>();
  collider.setSize({1, 2, 3});
  collider.setCenter({0, 1, 0});
  const TriangleMesh mesh = world().staticTriangles();
  ASSERT_EQ(mesh.triangleCount(), 12u);
  // Turned a quarter about y, the 2 x 2 x 3 box spans 3 along x and 2 along z, raised by 1.
  for (const Vec3& v : mesh.vertices) {
    // The box's middle is (1, 2 + 1, 3), so each vertex must be a corner 3 / 2, 2 / 2 and 2 / 2
    // away from it. Taking abs lets one check serve all eight corners.
    EXPECT_NEAR(std::abs(v.x - 1), 1.5f, 1e-4f);
    EXPECT_NEAR(std::abs(v.y - 3), 1, 1e-4f);
    EXPECT_NEAR(std::abs(v.z - 3), 1, 1e-4f);
  }
  EXPECT_TRUE(world().staticTriangles(layerBit(2)).vertices.empty()) << "the box is on layer 0";
}

struct ShapeCase {
  // GoogleTest ends the test's name with this, so it must be unique in the suite and hold only
  // letters, digits and underscores.
  const char* name;
  std::function<void(GameObject&)> add;
};

class Surfaces : public StaticGeometry, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Surfaces, EveryTriangleFacesOutOfItsShapeAndLiesOnIt) {
  GameObject& o = object("shape", {2, 1, -1});
  o.transform().setRotation(Rotation::fromEuler({30, 40, 0}));
  GetParam().add(o);
  const Collider& collider = *o.getComponent<Collider>();
  const TriangleMesh mesh = world().staticTriangles();
  ASSERT_GE(mesh.triangleCount(), 4u);
  // The shape's own middle, not the object's position: the sphere's centre is shifted by 0.5.
  const Vec3 centre = collider.shapePose().position;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.indices[i]];
    const Vec3 b = mesh.vertices[mesh.indices[i + 1]];
    const Vec3 c = mesh.vertices[mesh.indices[i + 2]];
    // Points to the side from which a, b, c run counterclockwise. A triangle without area gives a
    // zero vector and fails the check too.
    const Vec3 outward = glm::cross(b - a, c - a);
    ASSERT_GT(glm::dot(outward, (a + b + c) / 3.0f - centre), 0) << "triangle " << i / 3;
  }
  for (const Vec3& v : mesh.vertices) {
    // The ray starts half as far again from the centre as the vertex and heads back through it.
    // The shapes are convex, so that start is outside and the first hit should be the vertex.
    const auto down = world().raycast(centre + (v - centre) * 1.5f, centre - v, 10);
    ASSERT_TRUE(down);
    EXPECT_LT(glm::length(down->point - v), 0.02f) << "vertices lie on the collider's surface";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Surfaces,
    ::testing::Values(ShapeCase{"box", [](GameObject& o) { o.addComponent<BoxCollider>(); }},
                      ShapeCase{"sphere",
                                [](GameObject& o) {
                                  o.addComponent<SphereCollider>().setCenter({0, 0.5f, 0});
                                }},
                      ShapeCase{"capsule",
                                [](GameObject& o) {
                                  auto& c = o.addComponent<CapsuleCollider>();
                                  c.setDirection(CapsuleCollider::Direction::Z);
                                  c.setHeight(3);
                                }},
                      ShapeCase{"mesh",
                                [](GameObject& o) {
                                  // A tetrahedron around the origin.
                                  TriangleMesh m;
                                  m.vertices = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
                                  // Each face is wound to face outward: for 0, 1, 2 the cross
                                  // product is (4, 4, -4) and the face's middle (1, 1, -1) / 3, so
                                  // their dot product is 4.
                                  m.indices = {0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2};
                                  o.addComponent<MeshCollider>().setMesh(m);
                                }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vigil::test
