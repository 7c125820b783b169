#pragma once

#include <glm/geometric.hpp>
#include <string>

#include "TestApp.h"
#include "core/Scene.h"
#include "nav/NavGeometry.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavigationSystem.h"

namespace vigil::test {

// A solid box of the test world, standing in for a static collider.
class YardBox : public Component {
 public:
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};
};

// The static geometry of a scene the way colliders would give it: every box, in world space.
inline NavGeometry yardGeometry(const Scene& scene) {
  NavGeometry geometry;
  scene.forEachObject([&geometry](GameObject& object) {
    if (const auto* box = object.getComponent<YardBox>()) {
      geometry.addBox(object.transform().localToWorldMatrix(), box->halfExtents);
    }
  });
  return geometry;
}

inline GameObject& addBox(Scene& scene, std::string name, Vec3 center, Vec3 halfExtents) {
  GameObject& object = scene.createObject(std::move(name));
  object.transform().setPosition(center);
  object.addComponent<YardBox>().halfExtents = halfExtents;
  return object;
}

// A floor of 40 x 40 m with its top at y = 0, several tiles wide; a wall 3 m high along z = 0
// from the west edge to x = 12, leaving a gap to the east edge; a solid pillar 4 x 4 x 3 m.
struct Yard {
  static constexpr float kHalfSize = 20.0f;
  static constexpr float kGapStart = 12.0f;
  static constexpr float kWallHalfThickness = 0.5f;
  static constexpr Vec3 kPillarCenter{-12.0f, 1.5f, -12.0f};
  static constexpr float kPillarHalfSize = 2.0f;

  static void build(Scene& scene) {
    addBox(scene, "Floor", {0, -0.5f, 0}, {kHalfSize, 0.5f, kHalfSize});
    const float wallHalfLength = (kGapStart + kHalfSize) / 2;
    addBox(scene, "Wall", {kGapStart - wallHalfLength, 1.5f, 0},
           {wallHalfLength, 1.5f, kWallHalfThickness});
    addBox(scene, "Pillar", kPillarCenter, {kPillarHalfSize, 1.5f, kPillarHalfSize});
  }
};

inline NavMeshAgent& addAgent(Scene& scene, std::string name, Vec3 at) {
  GameObject& object = scene.createObject(std::move(name));
  object.transform().setPosition(at);
  return object.addComponent<NavMeshAgent>();
}

inline float horizontalDistance(Vec3 a, Vec3 b) {
  return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

// A headless application whose navigation reads the yard's boxes.
class YardApp : public TestApp {
 public:
  YardApp() { app().navigation().setGeometrySource(yardGeometry); }
  NavigationSystem& navigation() { return app().navigation(); }
};

}  // namespace vigil::test
