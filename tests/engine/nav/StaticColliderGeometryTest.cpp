/*
 * Builds a lot from box colliders and probes the resulting mesh to see which of them shaped it.
 * Ground and wall are plain colliders, while the crate has a rigidbody and the zone is a trigger.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TestApp.h"
#include "core/Scene.h"
#include "nav/NavMesh.h"
#include "nav/NavigationSystem.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"

namespace vigil::test {
namespace {

BoxCollider& addCollider(Scene& scene, std::string name, Vec3 center, Vec3 size) {
  GameObject& object = scene.createObject(std::move(name));
  object.transform().setPosition(center);
  BoxCollider& box = object.addComponent<BoxCollider>();
  box.setSize(size);
  return box;
}

TEST(StaticColliderGeometry, TheMeshStandsOnTheSceneStaticSolidCollidersAlone) {
  TestApp app;
  const Vec3 wall(0, 1.5f, 0), crate(8, 0.5f, 8), zone(-8, 0.5f, -8);
  app.loadScene("Lot", [&](Scene& s) {
    addCollider(s, "Ground", {0, -0.5f, 0}, {30, 1, 30});
    addCollider(s, "Wall", wall, {1, 3, 20});
    addCollider(s, "Crate", crate, {2, 1, 2}).gameObject().addComponent<Rigidbody>();
    addCollider(s, "Zone", zone, {4, 1, 4}).setTrigger(true);
  });
  const NavMesh* mesh = app.app().navigation().mesh();
  ASSERT_NE(mesh, nullptr);
  // Horizontal distance from a point to the mesh. The 0 returned when nothing is found would pass
  // the upper limits below, so the expectation inside is what fails then. At the wall's middle the
  // result must exceed its half thickness of 0.5 m.
  const auto nearestTo = [mesh](Vec3 p) {
    const auto found = mesh->nearest(p, {3, 1, 3});
    EXPECT_TRUE(found.has_value());
    return found ? glm::distance(Vec2(found->position.x, found->position.z), Vec2(p.x, p.z)) : 0.0f;
  };
  // The wall stands in the way; a moving crate and a trigger do not.
  EXPECT_GT(nearestTo({wall.x, 0, 5}), 0.5f);
  EXPECT_LT(nearestTo({crate.x, 0, crate.z}), 0.1f);
  EXPECT_LT(nearestTo({zone.x, 0, zone.z}), 0.1f);
}

}  // namespace
}  // namespace vigil::test
