/*
 * Checks how long a ShakeCamera jitters, where it comes to rest and what sets it off.
 * ShouldShake(true) starts a shake, each frame then offsets the camera's local position and takes
 * frame time times slowDownAmount off duration, and the frame that finds the time used up puts the
 * camera back and restores duration. The fixture runs one frame after building the camera, because
 * the resting place is taken then.
 */
#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "cameras/ShakeCamera.h"
#include "cameras/ShakeOnFall.h"
#include "core/FrameClock.h"
#include "player/CharacterAnimationDelegate.h"

namespace vigil::test {
namespace {

using game::ShakeCamera;

constexpr Vec3 rest{0.5f, 1.5f, -2};

class Shake : public CameraTest {
 protected:
  // 0.03 s frames, so that no countdown lands exactly on zero.
  Shake() : CameraTest(0.03) {}
  ShakeCamera& shaker(float slowDown = 1) {
    // The rig stands away from the origin, so a resting place mixed up with the world position
    // would show.
    GameObject& rig = object("Rig", {10, 0, 0});
    GameObject& o = object("Camera", {0, 0, 0}, &rig);
    o.transform().setLocalPosition(rest);
    auto& shake = o.addComponent<ShakeCamera>();
    shake.slowDownAmount = slowDown;
    t.step();
    return shake;
  }
  static Vec3 at(const ShakeCamera& s) { return s.transform().localPosition(); }
  // Frames until the shake has ended, checking that each one jitters within the radius.
  static int framesShaking(TestApp& t, ShakeCamera& s, int retriggerAt = -1) {
    int frames = 0;
    // The bound of 100 keeps a shake that does not end from hanging the test; the frame count then
    // comes out wrong instead.
    for (; frames < 100 && s.ShouldShake(); ++frames) {
      if (frames == retriggerAt) s.ShouldShake(true);
      t.step();
      // The ending frame already has the camera back at rest, so it is neither counted nor checked
      // for jitter.
      if (!s.ShouldShake()) break;
      EXPECT_NE(at(s), rest);
      EXPECT_LE(glm::distance(at(s), rest), s.power + 1e-5f);
    }
    return frames;
  }
};

TEST_F(Shake, LastsItsDurationAtItsRateThenRestsAndRearms) {
  struct Case {
    float slowDown;
    int retriggerAt;
    int frames;  // of jitter
  };
  // 0.2 s at 0.03 s a frame is 6.7 frames, so 7 jitter. Asking again at frame 3 does not lengthen
  // the shake. A slow down of 2 uses 0.06 a frame, which gives 3.3, so 4.
  for (const Case c : {Case{1, -1, 7}, Case{1, 3, 7}, Case{2, -1, 4}}) {
    ShakeCamera& s = shaker(c.slowDown);
    s.ShouldShake(true);
    EXPECT_EQ(framesShaking(t, s, c.retriggerAt), c.frames) << c.slowDown;
    EXPECT_EQ(at(s), rest);
    EXPECT_FLOAT_EQ(s.duration, 0.2f) << "armed for the next shake";
    s.ShouldShake(true);
    EXPECT_EQ(framesShaking(t, s), c.frames) << "the next one is as long";
    // Each case builds its own camera; the finished one is switched off so that it does not run
    // alongside the next.
    s.gameObject().setActive(false);
  }
}

TEST_F(Shake, NeverEndsWhileTimeStandsStillOrWithoutASlowDown) {
  ShakeCamera& endless = shaker(0);
  endless.ShouldShake(true);
  t.step(100);
  EXPECT_TRUE(endless.ShouldShake());
  endless.gameObject().setActive(false);

  ShakeCamera& paused = shaker();
  Time::setTimeScale(0);
  paused.ShouldShake(true);
  t.step();
  const Vec3 first = at(paused);
  t.step(100);
  EXPECT_TRUE(paused.ShouldShake());
  EXPECT_NE(at(paused), first) << "still jittering";
  EXPECT_FLOAT_EQ(paused.duration, 0.2f);
  Time::setTimeScale(1);
  // Seven frames of jitter and the one that ends it, so the frames at time scale 0 used up
  // nothing.
  t.step(8);
  EXPECT_FALSE(paused.ShouldShake());
  EXPECT_EQ(at(paused), rest);
}

TEST_F(Shake, StoppingByHandLeavesTheJitterAndTheRestOfTheTime) {
  ShakeCamera& s = shaker();
  s.ShouldShake(true);
  t.step(3);
  s.ShouldShake(false);
  const Vec3 left = at(s);
  t.step(5);
  EXPECT_EQ(at(s), left);
  EXPECT_NE(left, rest);
  EXPECT_NEAR(s.duration, 0.2f - 3 * 0.03f, 1e-5f);
  s.ShouldShake(true);
  // 0.2 less three frames of 0.03 leaves 0.11, and 0.11 / 0.03 is 3.7, so 4 frames jitter: a stop
  // by hand does not restore the full duration.
  EXPECT_EQ(framesShaking(t, s), 4) << "0.11 s were left";
}

TEST_F(Shake, TheRestingPlaceIsTakenOnceBeforeTheFirstFrame) {
  ShakeCamera& s = shaker();
  // The first frame has already run inside shaker(), so this move comes too late to become the
  // resting place.
  s.transform().setLocalPosition({3, 3, 3});
  s.ShouldShake(true);
  framesShaking(t, s);
  EXPECT_EQ(at(s), rest);
}

TEST_F(Shake, AFightersFallShakesTheCameraInPlay) {
  ShakeCamera& s = shaker();
  GameObject& listener = object("FighterCamera");
  auto& onFall = listener.addComponent<game::ShakeOnFall>();
  onFall.shake = &s;
  GameObject& model = object("Model");
  auto& events = model.addComponent<game::CharacterAnimationDelegate>();

  // No frame runs between the switches and the calls, so disabling the component or its object
  // must silence it at once. Nothing here links the model to the listener directly.
  onFall.setEnabled(false);
  events.callMethod("shakecameraOnFall");
  EXPECT_FALSE(s.ShouldShake());
  onFall.setEnabled(true);
  listener.setActive(false);
  events.callMethod("shakecameraOnFall");
  EXPECT_FALSE(s.ShouldShake());
  listener.setActive(true);
  events.callMethod("shakecameraOnFall");
  EXPECT_TRUE(s.ShouldShake());
}

}  // namespace
}  // namespace vigil::test
