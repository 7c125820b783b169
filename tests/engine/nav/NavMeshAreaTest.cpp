#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Yard.h"
#include "nav/NavMesh.h"
#include "nav/NavMeshArea.h"

namespace vigil::test {
namespace {

// Twice the area of a triangle, signed by whether its normal points up.
float upwardArea(Vec3 a, Vec3 b, Vec3 c) {
  return glm::cross(b - a, c - a).y;
}

TEST(NavMeshArea, GeometryIsCutToTheBoxesKeepingTheWinding) {
  NavGeometry floor;
  // A 40 x 40 m floor, wound up as Recast wants ground, and a wall standing across the boxes.
  floor.addTriangle({-20, 0, -20}, {-20, 0, 20}, {20, 0, 20});
  floor.addTriangle({-20, 0, -20}, {20, 0, 20}, {20, 0, -20});
  floor.addTriangle({-20, 0, 0}, {-20, 6, 0}, {20, 0, 0});
  // One box straddles the floor's corner, the other holds only a slice of the wall's height.
  const std::vector<NavGeometry::Box> boxes = {{{10, -1, 10}, {30, 1, 30}},
                                               {{-5, 2, -5}, {5, 3, 5}}};
  const NavGeometry cut = floor.insideBoxes(boxes);

  float ground = 0;
  for (size_t t = 0; t < cut.triangleCount(); ++t) {
    const Vec3 a = cut.vertices[static_cast<size_t>(cut.indices[3 * t])];
    const Vec3 b = cut.vertices[static_cast<size_t>(cut.indices[3 * t + 1])];
    const Vec3 c = cut.vertices[static_cast<size_t>(cut.indices[3 * t + 2])];
    const float up = upwardArea(a, b, c);
    EXPECT_GE(up, -1e-3f) << "a cut piece of ground turned over";
    ground += up / 2;
  }
  // Only the floor's 10 x 10 m corner lies in the first box; the wall's slice is upright.
  EXPECT_NEAR(ground, 100, 1e-2);
  EXPECT_FALSE(cut.empty());
  EXPECT_NEAR(cut.boundsMin.x, -5, 1e-4);
  EXPECT_NEAR(cut.boundsMax.x, 20, 1e-4);
  EXPECT_NEAR(cut.boundsMax.y, 3, 1e-4);
  EXPECT_TRUE(floor.insideBoxes({{{30, -1, 30}, {40, 1, 40}}}).empty());
}

TEST(NavMeshArea, ASceneWithAreasIsMeshedOnlyInsideThemActiveOrNot) {
  YardApp app;
  app.loadScene("Yard", [](Scene& s) {
    Yard::build(s);
    GameObject& east = s.createObject("EastArea");
    east.transform().setPosition({12, 0, 10});
    east.addComponent<NavMeshArea>().size = {12, 6, 12};
    east.setActive(false);
    GameObject& off = s.createObject("SwitchedOff");
    off.transform().setPosition({-12, 0, 10});
    off.addComponent<NavMeshArea>().setEnabled(false);
  });
  const NavMesh* mesh = app.navigation().mesh();
  ASSERT_NE(mesh, nullptr);
  const Vec3 reach(1, 1, 1);
  EXPECT_TRUE(mesh->nearest({12, 0, 10}, reach).has_value());
  EXPECT_FALSE(mesh->nearest({-12, 0, 10}, reach).has_value());
  EXPECT_FALSE(mesh->nearest({12, 0, -10}, reach).has_value());
  // The mesh ends just inside the area's edge at x = 18, where the cut ground drops away.
  const auto edge = mesh->nearestAnywhere({30, 0, 10});
  ASSERT_TRUE(edge.has_value());
  EXPECT_LT(edge->position.x, 18);
  EXPECT_GT(edge->position.x, 16.5f);
}

}  // namespace
}  // namespace vigil::test
