/*
 * Feeds raw keyboard, pointer and controller events into a headless app and reads the result
 * through the static Joystick queries. The fixture puts the on-screen controls on a canvas, and
 * tests find their places by object path, so they press where the controls really lie. Events are
 * pushed first and take effect in the next step, which is why each check follows a step. The last
 * test drops the fixture and varies the frame length, to tie a press to the fixed steps of its
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "InputDriver.h"
#include "TestApp.h"
#include "joystick/Joystick.h"
#include "joystick/JoystickControls.h"
#include "joystick/JoystickStick.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace vigil {
namespace {

using test::InputDriver;
using test::TestApp;

class JoystickTest : public testing::Test {
 protected:
  explicit JoystickTest(double dt = 1.0 / 60.0) : app(TestApp::headlessOptions(dt)) {
    app.loadScene("Play", [](Scene& s) {
      GameObject& canvas = s.createObject("Canvas");
      canvas.addComponent<Canvas>();
      addJoystickControls(canvas);
    });
  }
  // Gives the centre on the screen, in the coordinates that pointer events use. The object, its
  // RectTransform and its screen rectangle must all exist, since nothing here checks for null.
  Vec2 centreOf(const std::string& path) {
    return app.engine().find(path)->getComponent<RectTransform>()->screenRect()->center();
  }
  // Half the width of the stick's base, the distance at which a drag reaches full deflection.
  float radiusOfStick() {
    return app.engine().find(stick)->getComponent<RectTransform>()->screenRect()->size().x / 2;
  }
  Vec2 axes() { return {Joystick::getAxis("Horizontal"), Joystick::getAxis("Vertical")}; }

  static constexpr const char* stick = "Canvas/JoystickControls/Stick";
  TestApp app;
  InputDriver input{app};
};

TEST_F(JoystickTest, KeysGiveRawAxesAtOnce) {
  struct Case {
    std::set<KeyCode> held;
    Vec2 axes;
  };
  // The fourth case mixes a letter with an arrow, so both key sets must feed the same axes. In the
  // last, opposite keys cancel out to zero.
  const Case cases[] = {
      {{KeyCode::D}, {1, 0}},
      {{KeyCode::LeftArrow}, {-1, 0}},
      {{KeyCode::W}, {0, 1}},
      {{KeyCode::S, KeyCode::RightArrow}, {1, -1}},
      {{KeyCode::A, KeyCode::D}, {0, 0}},
  };
  for (const Case& c : cases) {
    for (KeyCode k : c.held) input.push(InputEvent::keyDown(k));
    app.step();
    EXPECT_EQ(axes(), c.axes);
    // Releasing the keys sets the axes back to zero in a single step, so the next case starts from
    // rest.
    for (KeyCode k : c.held) input.push(InputEvent::keyUp(k));
    app.step();
    EXPECT_EQ(axes(), Vec2(0, 0));
  }
}

TEST_F(JoystickTest, DraggingTheStickGivesItsDirectionAndMovesTheKnob) {
  const Vec2 centre = centreOf(stick);
  const float r = radiusOfStick();
  // Pressing off centre deflects the stick at once, without a move: half a radius to the right
  // gives 0.5.
  input.push(InputEvent::pointerDown(centre + Vec2(r / 2, 0)));
  app.step();
  EXPECT_NEAR(Joystick::getAxis("Horizontal"), 0.5f, 1e-5f);
  EXPECT_NEAR(Joystick::getAxis("Vertical"), 0, 1e-5f);

  // Pointer y grows down the screen while the vertical axis grows upwards, so a quarter radius of
  // negative y reads as plus 0.25.
  input.push(InputEvent::pointerMove(centre + Vec2(0, -r / 4)));
  app.step();
  EXPECT_NEAR(Joystick::getAxis("Horizontal"), 0, 1e-5f);
  EXPECT_NEAR(Joystick::getAxis("Vertical"), 0.25f, 1e-5f) << "up the screen is up";
  const Vec2 knob = centreOf(std::string(stick) + "/Knob");
  EXPECT_NEAR(knob.x, centre.x, 1e-3f);
  EXPECT_NEAR(knob.y, centre.y - r / 4, 1e-3f);

  // Far outside the base, the direction keeps its length at one.
  input.push(InputEvent::pointerMove(centre + Vec2(-3 * r, 3 * r)));
  // The offset (-3r, 3r) is about 4.24 radii long. Cut to length one it is (-0.707, 0.707), and
  // turning y over makes both axes -0.707.
  app.step();
  EXPECT_NEAR(Joystick::getAxis("Horizontal"), -std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(Joystick::getAxis("Vertical"), -std::sqrt(0.5f), 1e-5f);
  EXPECT_EQ(Joystick::getAxis("Mouse X"), 0) << "a drag on the stick is no look drag";

  input.push(InputEvent::pointerUp(centre));
  app.step();
  EXPECT_EQ(axes(), Vec2(0, 0));
  // Letting go also puts the knob back exactly in the middle of the base.
  EXPECT_EQ(centreOf(std::string(stick) + "/Knob"), centre);
}

TEST_F(JoystickTest, ADragOverTheOpenScreenGivesMouseAxesScaledToTheScreen) {
  for (const int height : {1080, 540}) {
    input.push(InputEvent::screenSize(height * 16 / 9, height));
    // The drag that counts as one full unit shrinks with the screen: at a height of 540 it is half
    // of what it is at 1080, so the same share of the screen gives the same axis value.
    const float unit = Joystick::dragUnit * static_cast<float>(height) / 1080;
    // At a height of 1080 this is the point (864, 324), which has to lie clear of every on-screen
    // control for the drag to count as a look.
    const Vec2 from(static_cast<float>(height) * 0.8f, static_cast<float>(height) * 0.3f);
    input.push(InputEvent::pointerDown(from));
    // The press gets a step of its own, so that the next step measures the move alone.
    app.step();
    input.push(InputEvent::pointerMove(from + Vec2(unit / 2, unit / 4)));
    app.step();
    EXPECT_NEAR(Joystick::getAxis("Mouse X"), 0.5f, 1e-5f) << height;
    EXPECT_NEAR(Joystick::getAxis("Mouse Y"), -0.25f, 1e-5f) << "down the screen is down";
    // The pointer goes from half a unit right of the start to five units left of it. That is -5.5
    // units in one frame, which is limited to -1.
    input.push(InputEvent::pointerMove(from + Vec2(-5 * unit, 0)));
    app.step();
    EXPECT_EQ(Joystick::getAxis("Mouse X"), -1);
    // The axis holds the movement of one frame, not the distance from the press, so a step without
    // a move reads zero.
    app.step();
    EXPECT_EQ(Joystick::getAxis("Mouse X"), 0) << "a pointer held still";
    input.push(InputEvent::pointerUp(from));
    app.step();
  }
  // The controller's right stick feeds the same axes. Its y is turned over as the pointer's is, so
  // a full positive tilt gives -1.
  input.push(InputEvent::axisMotion(ControllerAxis::RightX, 1));
  input.push(InputEvent::axisMotion(ControllerAxis::RightY, 1));
  app.step();
  EXPECT_EQ(Joystick::getAxis("Mouse X"), 1);
  EXPECT_EQ(Joystick::getAxis("Mouse Y"), -1);
}

TEST_F(JoystickTest, ButtonsAreDownInTheFrameOfTheirPressFromEverySource) {
  struct Case {
    const char* button;
    std::function<void()> press, release;
  };
  // These helpers only build the actions. The events are pushed when a case calls press or
  // release, so each press falls in a frame of its own.
  const auto key = [this](KeyCode k, bool down) {
    return [this, k, down] { input.push(down ? InputEvent::keyDown(k) : InputEvent::keyUp(k)); };
  };
  const auto pad = [this](ControllerButton b, bool down) {
    return
        [this, b, down] { input.push(down ? InputEvent::buttonDown(b) : InputEvent::buttonUp(b)); };
  };
  const auto screen = [this](const char* object, bool down) {
    return [this, object, down] {
      // The place is looked up when the action runs. Object names are capitalised, as in Punch,
      // while the button names they stand for are not.
      const Vec2 at = centreOf(std::string("Canvas/JoystickControls/") + object);
      input.push(down ? InputEvent::pointerDown(at) : InputEvent::pointerUp(at));
    };
  };
  const Case cases[] = {
      {"Jump", key(KeyCode::Space, true), key(KeyCode::Space, false)},
      {"punch", key(KeyCode::J, true), key(KeyCode::J, false)},
      {"kick", key(KeyCode::K, true), key(KeyCode::K, false)},
      {"Jump", pad(ControllerButton::A, true), pad(ControllerButton::A, false)},
      {"punch", pad(ControllerButton::X, true), pad(ControllerButton::X, false)},
      {"kick", pad(ControllerButton::B, true), pad(ControllerButton::B, false)},
      {"Jump", screen("Jump", true), screen("Jump", false)},
      {"punch", screen("Punch", true), screen("Punch", false)},
      {"kick", screen("Kick", true), screen("Kick", false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    c.press();
    app.step();
    // The other two buttons are checked as well, so that an input wired to more than one button
    // shows up.
    for (const char* other : {"Jump", "punch", "kick"}) {
      EXPECT_EQ(Joystick::getButtonDown(other), std::string(other) == c.button) << other;
      EXPECT_EQ(Joystick::getButton(other), std::string(other) == c.button) << other;
    }
    // One step later the press is no longer new, but the button is still held.
    app.step();
    EXPECT_FALSE(Joystick::getButtonDown(c.button));
    EXPECT_TRUE(Joystick::getButton(c.button));
    c.release();
    app.step();
    EXPECT_FALSE(Joystick::getButton(c.button));
  }
  EXPECT_FALSE(Joystick::getButtonDown("jump"));
  EXPECT_EQ(Joystick::getAxis("Mouse Z"), 0);
  EXPECT_FALSE(Joystick::getButton("jump"));
  // The wrong name was asked for twice, through getButtonDown and getButton, yet the message
  // appears once. It also shows that names are case-sensitive, as Jump does exist.
  EXPECT_EQ(app.log().count("joystick button 'jump' does not exist"), 1);
  EXPECT_EQ(app.log().count("joystick axis 'Mouse Z' does not exist"), 1);
}

// Counts, per frame, the fixed steps and those that saw "Jump" go down.
class JumpCounter : public Component {
 public:
  void fixedUpdate() override {
    // Both counts use the frame number as key, so they can be compared frame by frame afterwards.
    ++steps[Time::frameCount()];
    if (Joystick::getButtonDown("Jump")) ++saw[Time::frameCount()];
  }
  std::map<uint64_t, int> steps, saw;
};

// A frame without an entry counts as zero.
int at(const std::map<uint64_t, int>& counts, uint64_t frame) {
  const auto it = counts.find(frame);
  return it == counts.end() ? 0 : it->second;
}

// A press is the press of its frame: every fixed step of that frame sees it, and a frame without
// a fixed step loses it. Frame deltas that do not divide the fixed step give frames of 0, 1, 2
// and 3 steps.
TEST(FixedStepPress, EveryFixedStepOfThePressFrameSeesItAndAFrameWithoutOneLosesIt) {
  std::set<int> stepsOfPressFrames;
  for (const double dt : {0.011, 0.013, 0.045}) {
    TestApp app(TestApp::headlessOptions(dt));
    app.loadScene("Play", [](Scene& s) { s.createObject("Player").addComponent<JumpCounter>(); });
    InputDriver input(app);
    std::set<uint64_t> pressFrames;
    // Press and release frames alternate, so over ten rounds the presses fall on frames with
    // different numbers of fixed steps.
    for (int i = 0; i < 10; ++i) {
      input.push(InputEvent::keyDown(KeyCode::Space));
      app.step();
      pressFrames.insert(Time::frameCount());
      input.push(InputEvent::keyUp(KeyCode::Space));
      app.step();
    }
    const auto& counter = *app.engine().find("Player")->getComponent<JumpCounter>();
    for (uint64_t frame = 1; frame <= Time::frameCount(); ++frame) {
      const bool pressed = pressFrames.count(frame) > 0;
      // In a press frame every step must have seen the press. In any other frame none may, even
      // while the release is being handled.
      EXPECT_EQ(at(counter.saw, frame), pressed ? at(counter.steps, frame) : 0)
          << "dt " << dt << ", frame " << frame;
      if (pressed) stepsOfPressFrames.insert(at(counter.steps, frame));
    }
  }
  // Keeps the test meaningful: if every press frame had exactly one fixed step, the comparison
  // above would pass without trying the cases it is for.
  EXPECT_TRUE(stepsOfPressFrames.count(0) && stepsOfPressFrames.count(2))
      << "the deltas no longer give press frames without and with several steps";
}

}  // namespace
}  // namespace vigil
