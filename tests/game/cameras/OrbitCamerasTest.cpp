/*
 * Drives two orbiting cameras frame by frame and checks the pose each takes up round its target. A
 * fixture builds the camera in a scene; a test runs frames so that the component starts, sets the
 * look axes, and reads the angles back after a known number of frames. OrbitCam turns a drag into
 * a velocity that decays, while CameraMovement moves a wanted rotation and eases a current one
 * towards it. Input holds until it is set again, so tests zero the look axes before letting the
 * second camera settle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CameraFixture.h"
#include "cameras/CameraMovement.h"
#include "cameras/OrbitCam.h"
#include "math/Rotation.h"
#include "physics/CharacterController.h"
#include "player/PlayerMovement.h"

namespace vigil::test {
namespace {

using game::CameraMovement;
using game::OrbitCam;

class Orbit : public CameraTest {
 protected:
  // The decay factor 1 - 2/60 expected in the spin test depends on this frame length.
  Orbit() : CameraTest(1.0 / 60) {}
  OrbitCam& orbitCam(Vec3 eulerAngles, GameObject* target) {
    GameObject& o = object("OrbitCam", {0, 0, -5});
    o.transform().setRotation(Rotation::fromEuler(eulerAngles));
    auto& cam = o.addComponent<OrbitCam>();
    cam.target = target;
    return cam;
  }
};

TEST_F(Orbit, WithoutATargetNothingMovesOrDecays) {
  OrbitCam& cam = orbitCam({10, 20, 0}, nullptr);
  t.step();
  // Set after the first frame, so that starting up cannot disturb it. A decay would shrink the 5,
  // and a drag being read would move velocityY off 0.
  cam.orbit.velocityX = 5;
  touch(true);
  look(1, 1);
  t.step(10);
  EXPECT_FLOAT_EQ(cam.orbit.velocityX, 5);
  EXPECT_FLOAT_EQ(cam.orbit.velocityY, 0);
  EXPECT_EQ(cam.transform().position(), Vec3(0, 0, -5));
}

TEST_F(Orbit, StartsFromTheScenePoseAndHoldsThePitchWithoutWrappingIt) {
  GameObject& target = object("Target", {3, 1, 2});
  OrbitCam& cam = orbitCam({350, 30, 0}, &target);
  auto& body = cam.gameObject().addComponent<Rigidbody>();
  t.step();
  EXPECT_TRUE(body.freezeRotation());
  EXPECT_NEAR(cam.orbit.rotationYAxis, 30, 1e-3f);
  EXPECT_FLOAT_EQ(cam.orbit.rotationXAxis, 80) << "350 is above the limit, not -10";
  const Vec3 toTarget = target.transform().position() - cam.transform().position();
  // The distance does not come from the scene: the camera was placed about 7.7 units away, the
  // length of (3, 1, 7), and still ends up 5 away.
  EXPECT_NEAR(glm::length(toTarget), 5, 1e-4f);
  EXPECT_NEAR(glm::dot(glm::normalize(toTarget), cam.transform().forward()), 1, 1e-5f);

  touch(true);
  look(0, 1);  // dragging up lowers the pitch, down to the lower limit
  // 120 frames are 2 s, long enough to bring the pitch the 100 degrees from 80 down to -20 and
  // hold it there while the drag goes on.
  t.step(120);
  EXPECT_FLOAT_EQ(cam.orbit.rotationXAxis, -20);
  // Only angles beyond a full turn wrap: -370 becomes -10 and 370 becomes 10. The 350 above is not
  // past 360, so it goes straight to the limit.
  EXPECT_FLOAT_EQ(OrbitCam::ClampAngle(-370, -90, 90), -10);
  EXPECT_FLOAT_EQ(OrbitCam::ClampAngle(370, -90, 90), 10);
}

TEST_F(Orbit, ADragSpinsItAndTheSpinCoastsToAStopAfterTheRelease) {
  GameObject& target = object("Target");
  OrbitCam& cam = orbitCam({0, 0, 0}, &target);
  t.step();
  touch(true);
  look(1, 0);
  t.step();
  // One frame of dragging adds 120 * 0.02 = 2.4, and the same frame already takes 2/60 of it off,
  // leaving 2.32.
  EXPECT_NEAR(cam.orbit.velocityX, 120 * 0.02f * (1 - 2.0f / 60), 1e-5f);
  // Only the touch is lifted; the look axis still reads 1, so a camera that read it without a
  // touch would keep speeding up.
  touch(false);
  t.step();
  const float released = cam.orbit.velocityX;
  const float yaw = cam.orbit.rotationYAxis;
  t.step();
  EXPECT_NEAR(cam.orbit.velocityX, released * (1 - 2.0f / 60), 1e-5f) << "look axis ignored";
  // The yaw moves by the velocity as it stood before this frame's decay: turning comes first,
  // slowing second.
  EXPECT_NEAR(cam.orbit.rotationYAxis, yaw + released, 1e-4f);
  // 300 frames at 29/30 each leave about 0.00004 of the speed, far below the bound.
  t.stepSeconds(5);
  EXPECT_LT(cam.orbit.velocityX, 1e-3f);
}

class FreeLook : public CameraTest {
 protected:
  // The fighting camera placed under its target, as the gameplay scene places it.
  CameraMovement& freeLook(GameObject& target) {
    GameObject& o = object("FighterCamera", {0, 4, -6}, &target);
    auto& cam = o.addComponent<CameraMovement>();
    cam._target = &target;
    return cam;
  }
  static float yaw(const GameObject& o) { return o.transform().eulerAngles().y; }
};

TEST_F(FreeLook, TurnsWithTheLookAxesEasedAndClampedAndKeepsItsDistance) {
  GameObject& hero = object("Hero", {2, 1, 3});
  CameraMovement& cam = freeLook(hero);
  // The first frame starts the camera, which then leaves its parent; as a child it would be swung
  // round by each turn of the hero.
  t.step();
  EXPECT_EQ(cam.transform().parent(), nullptr) << "placed in the world, not under the hero";

  look(1, 0);
  t.step(10);
  // Ten frames at 3 degrees each. This is the wanted yaw, which follows the axes directly, while
  // _currentRotation trails behind it.
  EXPECT_FLOAT_EQ(cam._rotationY, 30);
  look(0, 0);
  const float eased = cam._currentRotation.y;
  EXPECT_LT(eased, 30);
  float last = eased;
  for (int i = 0; i < 50; ++i) {
    t.step();
    EXPECT_GE(cam._currentRotation.y, last) << "eases on with the axes at rest";
    EXPECT_LE(cam._currentRotation.y, 30) << "without passing the wanted yaw";
    last = cam._currentRotation.y;
  }
  EXPECT_NEAR(last, 30, 0.05f);

  look(0, 1);
  // 40 frames are enough to reach a limit either way, even for the 80 degrees from -40 to 40 that
  // follow.
  t.step(40);
  EXPECT_FLOAT_EQ(cam._rotationX, -40);
  look(0, -1);
  t.step(40);
  EXPECT_FLOAT_EQ(cam._rotationX, 40);
  look(0, 0);
  t.stepSeconds(2);
  const Vec3 toHero = hero.transform().position() - cam.transform().position();
  EXPECT_NEAR(glm::length(toHero), 3, 1e-4f);
  EXPECT_NEAR(glm::dot(glm::normalize(toHero), cam.transform().forward()), 1, 1e-5f);
  EXPECT_NEAR(cam.transform().eulerAngles().x, 40, 0.01f);
}

// A hero switched on facing east (placed at a crime scene) is seen from behind, looking east;
// the look axes turn the view from there.
TEST_F(FreeLook, StartsBehindTheHeroAsHeFacesWhenItStarts) {
  GameObject& hero = object("Hero", {0, 1, 0});
  // The camera hangs under the hero, so it cannot start while he is off. His heading is set before
  // that start and must be the one it picks up.
  hero.setActive(false);
  CameraMovement& cam = freeLook(hero);
  hero.transform().setRotation(Rotation::fromEuler(Vec3(0, 90, 0)));
  hero.setActive(true);
  t.stepSeconds(1);
  EXPECT_NEAR(yaw(cam.gameObject()), 90, 0.01f);
  // Facing east is looking along +x, so 3 units behind a hero at x = 0 is x = -3.
  EXPECT_NEAR(cam.transform().position().x, -3, 0.01f) << "behind him";
  // The starting heading is kept apart from the look angle, which counts from 0; the 30 degrees of
  // look below therefore end at 90 + 30 = 120.
  EXPECT_FLOAT_EQ(cam._rotationY, 0);

  look(1, 0);
  t.step(10);
  look(0, 0);
  t.stepSeconds(2);
  EXPECT_NEAR(yaw(cam.gameObject()), 120, 0.05f);
}

TEST_F(FreeLook, TheHeroWalksRelativeToItWithoutTurningIt) {
  // The box is 1 thick and centred at -0.5, which puts its top at y = 0.
  object("Ground", {0, -0.5f, 0}).addComponent<BoxCollider>().setSize({200, 1, 200});
  GameObject& hero = object("Hero", {0, 0.1f, 0});
  // Held off until the controller and the camera are wired, so that the walking component does not
  // start without them.
  hero.setActive(false);
  auto& cc = hero.addComponent<CharacterController>();
  cc.setCenter({0, 1, 0});
  auto& walk = hero.addComponent<game::PlayerMovement>();
  walk.controller = &cc;
  CameraMovement& cam = freeLook(hero);
  walk.cam = &cam.gameObject();
  hero.setActive(true);
  t.step(20);

  look(1, 0);
  t.step(30);  // 90 degrees to the right
  look(0, 0);
  t.stepSeconds(2);
  ASSERT_NEAR(yaw(cam.gameObject()), 90, 0.01f);

  struct Case {
    float h, v;
    Vec3 way;
  };
  // With the camera facing +x, stick forward means +x, stick right means -z and stick back means
  // -x.
  for (const Case c : {Case{0, 1, {1, 0, 0}}, Case{1, 0, {0, 0, -1}}, Case{0, -1, {-1, 0, 0}}}) {
    const Vec3 before = hero.transform().position();
    stick(c.h, c.v);
    t.stepSeconds(0.5);
    const Vec3 moved = hero.transform().position() - before;
    // Walking by the world's axes would fail here: stick forward would lead to +z, with a dot
    // product near 0.
    EXPECT_GT(glm::dot(moved, c.way), 1.8f) << c.h << "," << c.v;
    EXPECT_NEAR(glm::dot(hero.transform().forward(), c.way), 1, 1e-3f);
    EXPECT_NEAR(yaw(cam.gameObject()), 90, 0.01f) << "the hero's turn does not turn the camera";
  }
}

}  // namespace
}  // namespace vigil::test
