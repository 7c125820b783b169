/*
 * Drives an animator through small controllers written as JSON and checks which state it is in
 * after each frame. A test installs its controller with use, sets parameters, steps the app and
 * reads the state, the normalized time, the bone's angle or the events counted by the probe. The
 * expected numbers rest on frames of 0.1 s: three frames give a normalized time of 0.3, and the
 * sweep clip turns the bone 9 degrees a frame.
 */
#include <gtest/gtest.h>

#include "AnimatorFixture.h"

namespace vigil::test {
namespace {

using StateMachine = AnimatorFixture;

// Two transitions in a row wait for the same trigger, and park can be entered from any state but
// has no transition out.
constexpr const char* kChain = R"({
  "parameters": {"go": "trigger", "flag": "bool"},
  "defaultState": "idle",
  "states": {"idle": {"clip": "still"}, "a": {"clip": "still"}, "b": {"clip": "still"},
             "park": {"clip": "still"}},
  "transitions": [
    {"from": "idle", "to": "a", "when": ["go"]},
    {"from": "a", "to": "b", "when": ["go"]},
    {"from": "*", "to": "park", "when": ["flag"]}
  ]})";

TEST_F(StateMachine, ATriggerIsUsedByExactlyOneTransition) {
  use(kChain);
  animator->setTrigger("go");
  t.step();
  EXPECT_EQ(animator->currentState(), "a");
  // a -> b waits on the same trigger: it must not see the one idle -> a used up.
  t.step(5);
  EXPECT_EQ(animator->currentState(), "a");
  EXPECT_FALSE(animator->getBool("go"));
  animator->setTrigger("go");
  t.step();
  EXPECT_EQ(animator->currentState(), "b");
}

TEST_F(StateMachine, ATriggerStaysSetUntilATransitionUsesIt) {
  use(kChain);
  animator->setBool("flag", true);
  t.step();
  ASSERT_EQ(animator->currentState(), "park");
  // Cleared so that the transition into park no longer holds once idle is played again.
  animator->setBool("flag", false);
  animator->setTrigger("go");
  t.step(20);
  EXPECT_TRUE(animator->getBool("go")) << "nothing leaving park uses the trigger";
  animator->play("idle");
  t.step();
  EXPECT_EQ(animator->currentState(), "a");
  EXPECT_FALSE(animator->getBool("go"));

  animator->play("idle");
  animator->setTrigger("go");
  // A trigger that is reset before the next frame must leave no trace.
  animator->resetTrigger("go");
  t.step();
  EXPECT_EQ(animator->currentState(), "idle");
}

// The flag stays true, so the transition's condition holds in every frame. Entering park again
// each time would keep the time near 0.1 instead of letting it reach 0.3.
TEST_F(StateMachine, AnyStateTransitionsDoNotRestartTheStatePlaying) {
  use(kChain);
  animator->setBool("flag", true);
  t.step(3);
  EXPECT_EQ(animator->currentState(), "park");
  EXPECT_NEAR(animator->normalizedTime(), 0.3, 1e-6) << "park kept playing from where it began";
}

TEST_F(StateMachine, ExitTimeTransitionsWaitForTheClipTime) {
  use(R"({
    "parameters": {"back": "bool"},
    "defaultState": "one",
    "states": {"one": {"clip": "sweep"}, "two": {"clip": "sweep", "speed": 2}},
    "transitions": [
      {"from": "one", "to": "two", "exitTime": 1},
      {"from": "two", "to": "one", "when": ["back"], "exitTime": 0.5}
    ]})");
  struct Leg {
    const char* from;
    const char* to;
    double exitTime;
    double perFrame;  // normalized time a frame adds
  };
  animator->setBool("back", true);
  // Records the last time seen before the state changed, which must lie from the exit time up to
  // one frame later. State two runs at double speed and moves 0.2 a frame, so 0.6 is accepted for
  // an exit time of 0.5, but 0.4 and 0.8 are not.
  for (const Leg leg : {Leg{"one", "two", 1.0, 0.1}, Leg{"two", "one", 0.5, 0.2}}) {
    double before = 0;
    int frames = 0;
    // The frame limit ends the loop if the transition never comes, and the state check below then
    // fails.
    while (animator->currentState() == leg.from && frames++ < 100) {
      before = animator->normalizedTime();
      t.step();
    }
    EXPECT_EQ(animator->currentState(), leg.to);
    EXPECT_GE(before, leg.exitTime - 1e-6) << leg.from << " left before its exit time";
    EXPECT_LT(before, leg.exitTime + leg.perFrame - 1e-6)
        << leg.from << " stayed a frame longer than its exit time";
  }
}

// First the level is high enough but back blocks the transition, then back is clear but the level
// is too low. Only when both hold, with the exit time passed, does the state change.
TEST_F(StateMachine, ConditionsAndExitTimeMustBothHold) {
  use(R"({
    "parameters": {"back": "bool", "level": "float"},
    "defaultState": "one",
    "states": {"one": {"clip": "loop"}, "two": {"clip": "still"}},
    "transitions": [{"from": "one", "to": "two", "when": ["!back", "level > 0.5"], "exitTime": 0.3}]
  })");
  animator->setBool("back", true);
  animator->setFloat("level", 0.7f);
  t.step(10);
  EXPECT_EQ(animator->currentState(), "one");
  animator->setBool("back", false);
  animator->setFloat("level", 0.5f);
  t.step(3);
  EXPECT_EQ(animator->currentState(), "one") << "0.5 is not above 0.5";
  animator->setFloat("level", 0.51f);
  t.step();
  EXPECT_EQ(animator->currentState(), "two");
}

TEST_F(StateMachine, PlayJumpsToTheStartOfAState) {
  use(R"({
    "parameters": {"go": "trigger"},
    "defaultState": "a",
    "states": {"a": {"clip": "still"}, "b": {"clip": "sweep"}, "c": {"clip": "still"}},
    "transitions": [{"from": "a", "to": "c", "when": ["go"], "fade": 1}]
  })");
  animator->setTrigger("go");
  // Three frames are 0.3 s of a 1 s fade, so play interrupts a blend that is still running.
  t.step(3);
  ASSERT_TRUE(animator->isInTransition());
  animator->play("b");
  // Checked before the next step, since play takes effect at once and drops the fade.
  EXPECT_EQ(animator->currentState(), "b");
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_EQ(animator->normalizedTime(), 0);
  t.step();
  EXPECT_NEAR(boneAngle(), 9, 1e-3) << "b alone poses the bone, 0.1 s in";

  // An unknown name is logged and leaves the current state alone.
  animator->play("nowhere");
  EXPECT_EQ(animator->currentState(), "b");
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "no state 'nowhere'"));
}

TEST_F(StateMachine, CrossFadesBlendFromTheOldStateToTheNew) {
  // Both clips hold a constant angle, 0 and 80 degrees, so the bone's angle shows the blend weight
  // directly. A fade of 0.4 s takes four frames: 20, 40, 60 and 80 degrees.
  kit.clip("rest",
           R"({"length": 1, "loop": true, "bones": {"bone": {"rotation": [[0, 0, 0, 0]]}}})");
  kit.clip("turned",
           R"({"length": 1, "loop": true, "bones": {"bone": {"rotation": [[0, 0, 80, 0]]}}})");
  use(R"({
    "parameters": {"go": "trigger"},
    "defaultState": "rest",
    "states": {"rest": {"clip": "rest"}, "turned": {"clip": "turned"}},
    "transitions": [{"from": "rest", "to": "turned", "when": ["go"], "fade": 0.4}]
  })");
  animator->setTrigger("go");
  for (int frame = 1; frame <= 4; ++frame) {
    t.step();
    EXPECT_NEAR(boneAngle(), 80 * 0.25f * static_cast<float>(frame), 0.5f) << "frame " << frame;
  }
  EXPECT_FALSE(animator->isInTransition());
}

TEST_F(StateMachine, SpeedZeroFreezesPoseEventsAndTransitions) {
  use(R"({
    "parameters": {"go": "trigger"},
    "defaultState": "a",
    "states": {"a": {"clip": "sweep"}, "b": {"clip": "still"}},
    "transitions": [{"from": "a", "to": "b", "when": ["go"]}]
  })");
  t.step(3);
  const float frozen = boneAngle();
  animator->setSpeed(0);
  animator->setTrigger("go");
  t.step(10);
  EXPECT_EQ(boneAngle(), frozen);
  EXPECT_EQ(probe->count("Mid"), 0);
  EXPECT_EQ(animator->currentState(), "a");

  // The trigger would still be waiting when time runs again and would lead to b, so it is
  // withdrawn first.
  animator->resetTrigger("go");
  animator->setSpeed(1);
  t.step(2);
  // Two more frames at 9 degrees each. Together with the three before the freeze they make the 0.5
  // s at which Mid fires.
  EXPECT_NEAR(boneAngle(), frozen + 18, 1e-3);
  EXPECT_EQ(probe->count("Mid"), 1) << "0.5 s of clip time has now passed";
}

TEST_F(StateMachine, ReenablingStartsOverFromTheDefaultState) {
  use(kChain);
  animator->setBool("flag", true);
  t.step(2);
  ASSERT_EQ(animator->currentState(), "park");
  animator->gameObject().setActive(false);
  // No step follows: the default state and the cleared parameters must be in place as soon as the
  // object is active again.
  animator->gameObject().setActive(true);
  EXPECT_EQ(animator->currentState(), "idle");
  EXPECT_FALSE(animator->getBool("flag"));
}

// Each wrong call is made three times but may be logged once. The refused setBool must also leave
// the trigger unset.
TEST_F(StateMachine, UnknownOrMistypedParametersReportOncePerName) {
  use(kChain);
  for (int i = 0; i < 3; ++i) {
    animator->setBool("missing", true);
    animator->setBool("go", true);
  }
  EXPECT_EQ(t.log().count("has no parameter 'missing'"), 1);
  EXPECT_EQ(t.log().count("parameter 'go' of controller 'test' is a trigger, not a bool"), 1);
  EXPECT_FALSE(animator->getBool("go"));
}

}  // namespace
}  // namespace vigil::test
