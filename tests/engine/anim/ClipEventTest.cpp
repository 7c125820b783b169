/*
 * Checks when clip events reach the components of the animated object: once for each pass over
 * their time, in order, during fades and across long frames. The tests count calls in the
 * fixture's probe after stepping frames of 0.1 s, so the numbers of frames translate directly into
 * clip times.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "core/FrameClock.h"

namespace vigil::test {
namespace {

using ::testing::ElementsAre;
using ClipEvents = AnimatorFixture;

// Builds a controller whose only state "s" plays the clip, without parameters or transitions, so
// nothing but the clip's own time decides what fires.
std::string oneState(const char* clip) {
  return std::string(R"({"defaultState": "s", "states": {"s": {"clip": ")") + clip + R"("}}})";
}

TEST_F(ClipEvents, FireOncePerPassOverTheirTime) {
  struct Case {
    const char* clip;
    float speed;  // clip seconds per game second; frames are 0.1 s
    int frames;
    int starts, mids, ends;
  };
  // Events at 0, 0.5 and 1 of a clip one second long.
  for (const Case c : {
           Case{"sweep", 1, 30, 1, 1, 1},  // a one-shot fires each once and then holds its end
           Case{"loop", 1, 25, 3, 3, 2},   // 2.5 s: passes begin at 0, 1, 2
           Case{"loop", 3, 7, 3, 2, 2},    // 2.1 s in frames of 0.3 s
       }) {
    SCOPED_TRACE(std::string(c.clip) + " at speed " + std::to_string(c.speed));
    probe->calls.clear();
    use(oneState(c.clip));
    animator->play("s");
    animator->setSpeed(c.speed);
    t.step(c.frames);
    EXPECT_EQ(probe->count("Start"), c.starts);
    EXPECT_EQ(probe->count("Mid"), c.mids);
    EXPECT_EQ(probe->count("End"), c.ends);
  }
}

// The first frame already advances the clip, so after 1 + 3 frames it stands at 0.4 s, short of
// the middle event, and the fifth frame reaches it.
TEST_F(ClipEvents, FireInTheFrameThatReachesTheirTime) {
  use(oneState("sweep"));
  t.step();
  EXPECT_THAT(probe->calls, ElementsAre("Start")) << "an event at 0 fires as the clip starts";
  t.step(3);
  EXPECT_EQ(probe->count("Mid"), 0);
  t.step();
  EXPECT_EQ(probe->count("Mid"), 1) << "0.5 s reached after five frames of 0.1 s";
  t.step(4);
  EXPECT_EQ(probe->count("End"), 0);
  t.step();
  EXPECT_EQ(probe->count("End"), 1);
}

TEST_F(ClipEvents, ALongFrameFiresEveryPassItSkipsOverInOrder) {
  use(oneState("loop"));
  animator->setSpeed(6.9f);
  // The end of one pass and the start of the next share a time, yet both fire, end first. The clip
  // stops at 2.3 s, before the third middle event at 2.5.
  t.engine().frame(FrameClock::maxDeltaTime);  // 2.3 s of clip in one frame
  EXPECT_THAT(probe->calls, ElementsAre("Start", "Mid", "End", "Start", "Mid", "End", "Start"));
}

TEST_F(ClipEvents, TheClipFadedFromKeepsFiringDuringTheFade) {
  use(R"({
    "parameters": {"go": "trigger"},
    "defaultState": "a",
    "states": {"a": {"clip": "sweep"}, "b": {"clip": "still"}},
    "transitions": [{"from": "a", "to": "b", "when": ["go"], "fade": 0.5}]
  })");
  // The clip is at 0.7 s when the trigger is set. The next frame begins the 0.5 s fade, and five
  // fade frames in all carry the clip past its end at 1 s.
  t.step(7);
  animator->setTrigger("go");
  t.step();
  ASSERT_TRUE(animator->isInTransition());
  EXPECT_EQ(probe->count("End"), 0);
  t.step(4);
  EXPECT_EQ(probe->count("End"), 1) << "a reached its end 0.3 s into the fade";
  EXPECT_FALSE(animator->isInTransition());
}

struct SecondListener : Component {
  int mids = 0;
  static void reflect(ClassBuilder& c) { c.method("Mid", &SecondListener::onMid); }
  void onMid() { ++mids; }
};
struct Bystander : Component {};

TEST_F(ClipEvents, ReachEveryComponentOfTheObjectThatHasTheMethod) {
  // Twenty frames make 2 s, so "Nobody" also comes up four times and must still be logged only
  // once.
  kit.clip("calls", R"({"length": 0.5, "loop": true, "events": [[0.2, "Mid"], [0.3, "Nobody"]]})");
  auto& second = animator->gameObject().addComponent<SecondListener>();
  animator->gameObject().addComponent<Bystander>();
  use(oneState("calls"));
  t.step(20);  // four passes
  EXPECT_EQ(probe->count("Mid"), 4);
  EXPECT_EQ(second.mids, 4);
  EXPECT_EQ(t.log().count("'Nobody'"), 1) << "a method nobody has is reported once";
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "clip 'calls'"));
  EXPECT_FALSE(t.log().contains("method not found")) << "components without it are skipped";
}

struct Switcher : Component {
  static void reflect(ClassBuilder& c) { c.method("Start", &Switcher::off); }
  void off() { gameObject().setActive(false); }
};

TEST_F(ClipEvents, StopWhenAnEventSwitchesTheAnimatorOff) {
  auto& own = animator->gameObject();
  own.addComponent<Switcher>();
  // Both events lie at time 0, so "Mid" would follow in the same frame if the rest were not
  // dropped once "Start" has switched the object off.
  kit.clip("both", R"({"length": 1, "events": [[0, "Start"], [0, "Mid"]]})");
  use(oneState("both"));
  t.step();
  EXPECT_THAT(probe->calls, ElementsAre("Start"));
  own.setActive(true);
  t.step();
  EXPECT_THAT(probe->calls, ElementsAre("Start", "Start")) << "it starts over when enabled";
}

}  // namespace
}  // namespace vigil::test
