/*
 * Checks what the game sees of input when its frames are held and then resumed. The tests push
 * events through the driver, step the app with cover.holding on or off, and read the state through
 * Input. A press that begins during a hold stays hidden from the game up to its release, while one
 * that began before and ended meanwhile is released for the game on the first resumed frame.
 */
#include <gtest/gtest.h>

#include "FrameCover.h"
#include "InputDriver.h"
#include "TestApp.h"
#include "input/Input.h"

namespace vigil {
namespace {

using test::InputDriver;
using test::TestApp;

class HeldFrames : public testing::Test {
 protected:
  // app comes first because input and cover are built from it and, being destroyed in reverse
  // order, go before it.
  TestApp app;
  InputDriver input{app};
  test::FrameCover cover{app.engine()};
};

TEST_F(HeldFrames, PressesBegunWhileHeldAreTheHoldersAndNeverReachTheGame) {
  cover.holding = true;
  input.push(InputEvent::pointerDown({100, 50}));
  input.push(InputEvent::keyDown(KeyCode::J));
  input.push(InputEvent::keyDown(KeyCode::W));
  app.step();
  // The held frame reads them, for whatever holds the frames.
  EXPECT_TRUE(Input::pointer().down);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::J));

  cover.holding = false;
  input.push(InputEvent::pointerMove({120, 60}));
  app.step();
  EXPECT_FALSE(Input::pointer().held || Input::pointer().down);
  EXPECT_EQ(Input::pointer().position, Vec2(120, 60)) << "the pointer still hovers";
  EXPECT_EQ(Input::pointer().delta, Vec2(0, 0));
  EXPECT_FALSE(Input::getKey(KeyCode::J) || Input::getKeyDown(KeyCode::J));
  EXPECT_EQ(Input::getAxisRaw("Vertical"), 0) << "W is not the game's";

  // The releases of presses hidden from the game must be hidden too; otherwise it would get a key
  // up without a key down.
  input.push(InputEvent::pointerUp({120, 60}));
  input.push(InputEvent::keyUp(KeyCode::J));
  input.push(InputEvent::keyUp(KeyCode::W));
  app.step();
  EXPECT_FALSE(Input::pointer().up);
  EXPECT_FALSE(Input::getKeyUp(KeyCode::J));

  // The next presses are the game's again.
  input.push(InputEvent::pointerDown({10, 10}));
  input.push(InputEvent::keyDown(KeyCode::J));
  app.step();
  EXPECT_TRUE(Input::pointer().down);
  EXPECT_TRUE(Input::getKeyDown(KeyCode::J));
}

TEST_F(HeldFrames, APressTheGameSawBeginIsReleasedForItWhenItsFramesResume) {
  input.push(InputEvent::pointerDown({100, 50}));
  input.push(InputEvent::keyDown(KeyCode::J));
  input.push(InputEvent::keyDown(KeyCode::K));
  app.step();

  cover.holding = true;
  input.push(InputEvent::pointerUp({100, 50}));
  input.push(InputEvent::keyUp(KeyCode::J));
  app.step();
  EXPECT_TRUE(Input::pointer().up);
  // A release shows for one frame, so after this second held frame the up seen on resuming can't
  // be a leftover.
  app.step();

  cover.holding = false;
  input.push(InputEvent::pointerDown({30, 30}));
  app.step();
  EXPECT_TRUE(Input::pointer().up && !Input::pointer().held);
  EXPECT_TRUE(Input::getKeyUp(KeyCode::J));
  EXPECT_FALSE(Input::pointer().down) << "a new press waits a frame behind the release";
  EXPECT_TRUE(Input::getKey(KeyCode::K) && !Input::getKeyDown(KeyCode::K)) << "still held";
  app.step();
  EXPECT_TRUE(Input::pointer().down);
  EXPECT_FALSE(Input::getKeyUp(KeyCode::J));
}

}  // namespace
}  // namespace vigil
