/*
 * Checks what the engine does while a system holds the frames: game time, updates and delayed
 * calls stop, but real time, the frame count and drawing go on. `Cover` counts the engine's calls
 * to a system and `Busy` those to a component, and the test compares the counts.
 */
#include <gtest/gtest.h>

#include "TestApp.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/EngineSystem.h"

namespace vigil::test {
namespace {

// Something that covers the screen while `holding` is set.
struct Cover : EngineSystem {
  bool holding = false;
  int held = 0;
  int drawn = 0;
  int begun = 0;
  bool holdsFrames() const override { return holding; }
  void heldFrame() override { ++held; }
  void render() override { ++drawn; }
  void beginFrame() override { ++begun; }
};

struct Busy : Component {
  int updates = 0;
  int calls = 0;
  int pauses = 0;
  static void reflect(ClassBuilder& c) { c.method("Call", &Busy::call); }
  void update() override { ++updates; }
  void onApplicationPause(bool) override { ++pauses; }
  void call() { ++calls; }
};

TEST(FrameHold, GameFramesStandStillWhileRealTimeAndDrawingGoOn) {
  TestApp t(TestApp::headlessOptions(0.1));
  Cover cover;
  t.engine().addSystem(cover);
  t.loadScene("S", [](Scene& s) { s.createObject("busy").addComponent<Busy>(); });
  Busy& busy = *t.engine().find("busy")->getComponent<Busy>();
  // Due in the second game frame, so a held frame that added game time would soon set it off.
  busy.invoke("Call", 0.15f);

  cover.holding = true;
  const FrameClock before = t.engine().clock();
  const int updates = busy.updates;
  t.step(10);
  const FrameClock& clock = t.engine().clock();
  EXPECT_EQ(busy.updates, updates);
  EXPECT_EQ(busy.calls, 0);
  EXPECT_EQ(clock.time, before.time);
  EXPECT_NEAR(clock.unscaledTime, before.unscaledTime + 1.0, 1e-9);
  EXPECT_EQ(clock.frameCount, before.frameCount + 10);
  EXPECT_EQ(cover.held, 10);
  // The extra one is the frame that loaded the scene. It is also the only one that called
  // beginFrame, which held frames skip.
  EXPECT_EQ(cover.drawn, 10 + 1);
  EXPECT_EQ(cover.begun, 1);

  cover.holding = false;
  t.step(2);
  EXPECT_EQ(busy.updates, updates + 2);
  EXPECT_EQ(busy.calls, 1);
  EXPECT_EQ(busy.pauses, 0);
  // `cover` is destroyed before `t`, so the engine must let go of it first.
  t.engine().removeSystem(cover);
}

}  // namespace
}  // namespace vigil::test
