#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "TestApp.h"
#include "math/Rotation.h"
#include "render/Camera.h"
#include "render/ShadowFit.h"

namespace vigil {
namespace {

Vec3 ndc(const Mat4& viewProjection, Vec3 world) {
  const Vec4 clip = viewProjection * Vec4(world, 1);
  return Vec3(clip) / clip.w;
}

// Whatever way the camera turns, what lies ahead is in the middle of the picture, its right on
// the right and its up at the top.
TEST(Camera, LooksAlongItsForwardWithRightAndUpOnScreen) {
  test::TestApp app;
  Camera* camera = nullptr;
  app.loadScene("S", [&](Scene& s) { camera = &s.createObject("Eye").addComponent<Camera>(); });
  for (const Vec3 euler : {Vec3(0), Vec3(0, 90, 0), Vec3(30, -45, 0), Vec3(-60, 200, 10)}) {
    SCOPED_TRACE(testing::Message() << euler.x << " " << euler.y << " " << euler.z);
    Transform& t = camera->transform();
    t.setPosition(Vec3(5, 2, -3));
    t.setEulerAngles(euler);
    const Mat4 vp = camera->projectionMatrix(16.0f / 9.0f) * camera->viewMatrix();
    const Vec3 ahead = t.position() + 10.0f * t.forward();
    const Vec3 centre = ndc(vp, ahead);
    EXPECT_NEAR(centre.x, 0, 1e-4f);
    EXPECT_NEAR(centre.y, 0, 1e-4f);
    EXPECT_GT(centre.z, -1);
    EXPECT_LT(centre.z, 1);
    EXPECT_GT(ndc(vp, ahead + t.right()).x, 0.05f);
    EXPECT_GT(ndc(vp, ahead + t.up()).y, 0.05f);
    EXPECT_GT(std::abs(ndc(vp, t.position() - 10.0f * t.forward()).z), 1);  // behind: clipped
  }
}

TEST(Camera, DrawsInDepthOrderAndTheTaggedOneIsMain) {
  test::TestApp app;
  Camera *a = nullptr, *b = nullptr, *c = nullptr;
  app.loadScene("S", [&](Scene& s) {
    a = &s.createObject("A").addComponent<Camera>();
    b = &s.createObject("B").addComponent<Camera>();
    c = &s.createObject("C").addComponent<Camera>();
    a->depth = 2;
    b->depth = -1;
    c->depth = 2;
    c->gameObject().setTag("MainCamera");
  });
  EXPECT_EQ(Camera::drawOrder(), (std::vector<Camera*>{b, a, c}));
  EXPECT_EQ(Camera::main(), c);
  c->setEnabled(false);
  EXPECT_EQ(Camera::drawOrder(), (std::vector<Camera*>{b, a}));
  EXPECT_EQ(Camera::main(), nullptr);
}

// A point goes to the screen and its ray comes back through it, for a full-screen camera and one
// in the lower right quarter, on the input system's screen (1920 x 1080 in a headless run).
TEST(Camera, ScreenPointsAndRaysMeetInTheWorld) {
  test::TestApp app;
  Camera* camera = nullptr;
  app.loadScene("S", [&](Scene& s) { camera = &s.createObject("Eye").addComponent<Camera>(); });
  Transform& t = camera->transform();
  t.setPosition(Vec3(1, 5, -10));
  t.setEulerAngles(Vec3(20, 15, 0));
  const Vec3 ahead = t.position() + 10.0f * t.forward();
  EXPECT_TRUE(
      glm::all(glm::epsilonEqual(camera->worldToScreenPoint(ahead), Vec3(960, 540, 10), 1e-3f)));
  const Vec3 above = camera->worldToScreenPoint(ahead + t.up());
  EXPECT_LT(above.y, 540);  // y grows down the screen

  camera->viewportPosition = Vec2(0.5f, 0);
  camera->viewportSize = Vec2(0.5f, 0.5f);
  EXPECT_TRUE(
      glm::all(glm::epsilonEqual(camera->worldToScreenPoint(ahead), Vec3(1440, 810, 10), 1e-3f)));
  for (const Vec3 p : {ahead, Vec3(3, 0, 12), Vec3(-4, 2, 30)}) {
    const Vec3 screen = camera->worldToScreenPoint(p);
    const Ray ray = camera->screenPointToRay(Vec2(screen));
    const Vec3 toPoint = p - ray.origin;
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, toPoint)) / glm::length(toPoint), 0, 1e-4f);
    EXPECT_GT(glm::dot(ray.direction, toPoint), 0);
  }
}

struct Lens {
  Vec3 position;
  Vec3 euler;
};

// The shadow map must hold everything the camera sees up to the shadow distance, and the
// casters between there and the sun.
TEST(ShadowFit, HoldsTheCamerasNearFieldAndTheCastersTowardTheSun) {
  const Quat sun = Rotation::fromEuler(Vec3(50, -30, 0));
  const Vec3 towardSun = -(sun * Vec3(0, 0, 1));
  for (const Lens lens :
       {Lens{Vec3(0, 2, 0), Vec3(10, 0, 0)}, Lens{Vec3(40, 30, -7), Vec3(60, 135, 0)}}) {
    const Mat4 eye =
        glm::translate(Mat4(1), lens.position) * glm::mat4_cast(Rotation::fromEuler(lens.euler));
    const float fov = 60, aspect = 16.0f / 9.0f, distance = 50;
    const ShadowFit fit = ShadowFit::around(eye, fov, aspect, 0.3f, distance, sun, 2048);
    const float ty = std::tan(glm::radians(fov / 2)), tx = ty * aspect;
    for (const float z : {0.3f, distance}) {
      for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 world(eye * Vec4(corner.x * tx * z, corner.y * ty * z, z, 1));
        for (const Vec3 p : {world, world + 150.0f * towardSun}) {
          const Vec3 c = ndc(fit.viewProjection, p);
          EXPECT_LE(std::abs(c.x), 1.0f);
          EXPECT_LE(std::abs(c.y), 1.0f);
          EXPECT_LE(std::abs(c.z), 1.0f);
        }
      }
    }
  }
}

// A camera that moves a little moves the map by whole texels, so the shadow's edge pixels stay
// put instead of crawling.
TEST(ShadowFit, MovesInWholeTexels) {
  const Quat sun = Rotation::fromEuler(Vec3(50, -30, 0));
  const auto fitAt = [&](Vec3 p) {
    return ShadowFit::around(glm::translate(Mat4(1), p), 60, 1.5f, 0.3f, 40, sun, 1024);
  };
  const ShadowFit a = fitAt(Vec3(0)), b = fitAt(Vec3(0.137f, 0.05f, 0.291f));
  EXPECT_FLOAT_EQ(a.texelSize, b.texelSize);
  const Vec3 probe(3, 0, 7);
  const Vec3 pa = ndc(a.viewProjection, probe), pb = ndc(b.viewProjection, probe);
  for (int axis = 0; axis < 2; ++axis) {
    const float texels = (pa[axis] - pb[axis]) * 0.5f * 1024;
    EXPECT_NEAR(texels, std::round(texels), 1e-2f) << "axis " << axis;
  }
}

}  // namespace
}  // namespace vigil
