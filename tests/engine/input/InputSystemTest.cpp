/*
 * Checks how queued input events become the state that a frame reads. Events pushed through the
 * driver are applied at the next step, in order, until one would change a key or the pointer
 * button a second time in that frame; it and those behind it wait. Further tests cover pointer
 * movement, axes driven by keys and the stick, and the screen size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "InputDriver.h"
#include "TestApp.h"
#include "input/Input.h"
#include "input/InputSystem.h"

namespace vigil {
namespace {

using test::InputDriver;
using test::TestApp;

// Holds the three answers for a key, so one EXPECT_EQ checks them together and a stray flag can't
// go unnoticed.
struct KeyState {
  bool down, held, up;
  friend bool operator==(const KeyState&, const KeyState&) = default;
};

KeyState keyState(KeyCode k) {
  return {Input::getKeyDown(k), Input::getKey(k), Input::getKeyUp(k)};
}

TEST(Input, AKeyIsDownAndUpForExactlyTheFrameOfTheChange) {
  TestApp app;
  InputDriver input(app);
  input.push(InputEvent::keyDown(KeyCode::Space));
  EXPECT_EQ(keyState(KeyCode::Space), (KeyState{false, false, false})) << "applied only next frame";
  app.step();
  EXPECT_EQ(keyState(KeyCode::Space), (KeyState{true, true, false}));
  app.step();
  EXPECT_EQ(keyState(KeyCode::Space), (KeyState{false, true, false}));
  input.push(InputEvent::keyDown(KeyCode::Space));  // a repeat changes nothing
  app.step();
  EXPECT_EQ(keyState(KeyCode::Space), (KeyState{false, true, false}));
  input.push(InputEvent::keyUp(KeyCode::Space));
  app.step();
  EXPECT_EQ(keyState(KeyCode::Space), (KeyState{false, false, true}));
  app.step();
  EXPECT_EQ(keyState(KeyCode::Space), (KeyState{false, false, false}));
}

// Frame 1 applies J down and stops at J up. Frame 2 applies J up, K down and pointer down, then
// stops at pointer up, which lands in frame 3.
TEST(Input, ASecondChangeInOneFrameWaitsWithEverythingBehindItForTheNextFrame) {
  TestApp app;
  InputDriver input(app);
  input.push(InputEvent::keyDown(KeyCode::J));
  input.push(InputEvent::keyUp(KeyCode::J));
  input.push(InputEvent::keyDown(KeyCode::K));
  input.push(InputEvent::pointerDown({5, 5}));
  input.push(InputEvent::pointerUp({5, 5}));
  app.step();
  EXPECT_EQ(keyState(KeyCode::J), (KeyState{true, true, false}));
  EXPECT_EQ(keyState(KeyCode::K), (KeyState{false, false, false})) << "queued behind J's release";
  EXPECT_FALSE(Input::pointer().down);
  app.step();
  EXPECT_EQ(keyState(KeyCode::J), (KeyState{false, false, true}));
  EXPECT_EQ(keyState(KeyCode::K), (KeyState{true, true, false}));
  EXPECT_TRUE(Input::pointer().down);
  EXPECT_FALSE(Input::pointer().up);
  app.step();
  EXPECT_TRUE(Input::pointer().up);
  EXPECT_FALSE(Input::pointer().held);
}

TEST(Input, PointerHasPressFramesAPositionAndTheMovementWhileHeld) {
  TestApp app;
  InputDriver input(app);
  input.push(InputEvent::pointerMove({10, 10}));
  app.step();
  EXPECT_EQ(Input::pointer().position, Vec2(10, 10));
  EXPECT_EQ(Input::pointer().delta, Vec2(0, 0)) << "hovering is no drag";

  input.push(InputEvent::pointerDown({100, 200}));
  input.push(InputEvent::pointerMove({104, 203}));
  app.step();
  // A reference that is read again after later steps: the checks below rely on the pointer state
  // being updated in place.
  const Pointer& p = Input::pointer();
  EXPECT_TRUE(p.down && p.held && !p.up);
  EXPECT_EQ(p.pressPosition, Vec2(100, 200));
  EXPECT_EQ(p.delta, Vec2(4, 3)) << "the jump from the hover position to the press is no drag";

  input.push(InputEvent::pointerMove({110, 203}));
  input.push(InputEvent::pointerMove({120, 190}));
  app.step();
  EXPECT_TRUE(!p.down && p.held);
  // Both moves of the frame add up: from (104, 203) to (120, 190) is (16, -13).
  EXPECT_EQ(p.delta, Vec2(16, -13));
  app.step();
  EXPECT_EQ(p.delta, Vec2(0, 0));

  input.push(InputEvent::pointerUp({121, 190}));
  app.step();
  EXPECT_TRUE(p.up && !p.held);
  EXPECT_EQ(p.position, Vec2(121, 190));
  EXPECT_EQ(p.delta, Vec2(1, 0));
}

// The smoothed axes approach the raw target at the sensitivity per second.
TEST(Input, AxesFollowKeysAndControllerSmoothedTowardTheirTarget) {
  constexpr float dt = 0.05f;
  TestApp app(TestApp::headlessOptions(static_cast<double>(dt)));
  InputDriver input(app);
  const float sensitivity = app.app().input().axisSettings().sensitivity;
  const float step = sensitivity * dt;

  input.push(InputEvent::keyDown(KeyCode::D));
  // Ends before the value would pass 1: if the step were 0.15, frames 1 to 6 would be checked, up
  // to 0.9.
  for (int frame = 1; static_cast<float>(frame) * step <= 1; ++frame) {
    app.step();
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), static_cast<float>(frame) * step);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 1);
  }
  app.step(10);
  EXPECT_EQ(Input::getAxis("Horizontal"), 1) << "stops exactly on the target";

  // Reversing starts from the centre.
  input.push(InputEvent::keyUp(KeyCode::D));
  // D's release and the arrow's press concern different keys, so both land in one frame. Easing
  // back from 1 would give 1 - step; -step shows that the value was first set to 0.
  input.push(InputEvent::keyDown(KeyCode::LeftArrow));
  app.step();
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), -step);

  input.push(InputEvent::keyUp(KeyCode::LeftArrow));
  app.step();
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0);

  // The stick counts beyond its dead zone, rescaled; W beats a weaker stick.
  const float deadZone = app.app().input().axisSettings().deadZone;
  input.push(InputEvent::axisMotion(ControllerAxis::LeftY, -0.6f));
  input.push(InputEvent::axisMotion(ControllerAxis::LeftX, deadZone * 0.9f));
  app.step();
  // A negative LeftY counts as positive "Vertical". With a dead zone of 0.2, for example, 0.6
  // would read (0.6 - 0.2) / 0.8 = 0.5, so the axis grows from 0 at the zone's edge instead of
  // jumping.
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), (0.6f - deadZone) / (1 - deadZone));
  EXPECT_EQ(Input::getAxisRaw("Horizontal"), 0);
  // The stick is still deflected the other way, yet the key decides the raw value.
  input.push(InputEvent::keyDown(KeyCode::S));
  app.step();
  EXPECT_EQ(Input::getAxisRaw("Vertical"), -1);
}

TEST(Input, AnUnknownAxisLogsOneErrorAndReadsZero) {
  TestApp app;
  EXPECT_EQ(Input::getAxis("Jump"), 0);
  EXPECT_EQ(Input::getAxisRaw("Jump"), 0);
  EXPECT_EQ(app.log().count("input axis 'Jump' is not set up"), 1);
}

TEST(Input, ScreenSizeEventsChangeTheScreenAfterTheHeadlessDefault) {
  TestApp app;
  EXPECT_EQ(Input::screenSize(), Vec2(1920, 1080));
  // The driver is a temporary, gone before the step; the event it pushed still waits in the app.
  InputDriver(app).push(InputEvent::screenSize(1280, 720));
  app.step();
  EXPECT_EQ(Input::screenSize(), Vec2(1280, 720));
}

}  // namespace
}  // namespace vigil
