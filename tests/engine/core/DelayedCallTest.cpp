/*
 * Checks calls scheduled by method name: when they run, in what order, and what cancels them.
 * Frames last 0.1 s, so a delay turns into a number of steps. Most tests invoke a method on the
 * Recorder of a host object, step the engine and read the shared journal; `Named` keeps its own
 * list instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "TestApp.h"
#include "core/Engine.h"
#include "core/FrameClock.h"

namespace vigil::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DelayedCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    t.loadScene("A", [](Scene& s) { s.createObject("host").addComponent<Recorder>(); });
    host = t.engine().find("host")->getComponent<Recorder>();
    // Throws away what loading the scene wrote, so that tests start from an empty journal.
    takeJournal();
  }
  // The recorder also journals its lifecycle and updates, so keep only the two methods called by
  // name. Reading empties the journal, so a second call returns only newer entries.
  std::vector<std::string> pings() {
    std::vector<std::string> out;
    for (auto& e : takeJournal()) {
      if (e.find("Ping") != std::string::npos || e.find("Take") != std::string::npos) {
        out.push_back(e);
      }
    }
    return out;
  }
  TestApp t{TestApp::headlessOptions(0.1)};
  Recorder* host = nullptr;
};

TEST_F(DelayedCalls, RunAfterScaledGameTime) {
  struct Case {
    float timeScale;
    int framesBefore;  // frames of 0.1 s that must pass without the call
  };
  // At scale 1 a delay of 0.3 s falls due in the third frame. At scale 0.5 a frame adds 0.05 s, so
  // it takes six: five quiet ones and the one that calls.
  for (const Case c : {Case{1.0f, 2}, Case{0.5f, 5}}) {
    Time::setTimeScale(c.timeScale);
    host->invoke("Ping", 0.3f);
    t.step(c.framesBefore);
    EXPECT_THAT(pings(), IsEmpty()) << "scale " << c.timeScale;
    t.step(1);
    EXPECT_THAT(pings(), ElementsAre("r.Ping")) << "scale " << c.timeScale;
  }
}

TEST_F(DelayedCalls, StandStillAtTimeScaleZero) {
  host->invoke("Ping", 0.1f);
  Time::setTimeScale(0);
  t.step(50);
  EXPECT_THAT(pings(), IsEmpty());
  Time::setTimeScale(1);
  // The 50 frames at scale zero used up none of the delay, so one normal frame of 0.1 s completes
  // it.
  t.step(1);
  EXPECT_THAT(pings(), ElementsAre("r.Ping"));
}

TEST_F(DelayedCalls, KeepRunningOnInactiveObjectsAndDisabledComponents) {
  host->invoke("Ping", 0.1f);
  host->invoke("Ping", 0.2f);
  host->setEnabled(false);
  t.step();
  // The first call ran with only the component disabled; the second falls due with its object
  // inactive as well.
  host->gameObject().setActive(false);
  t.step();
  EXPECT_THAT(pings(), ElementsAre("r.Ping", "r.Ping"));
}

struct Named : Component {
  std::vector<std::string> ran;
  // Delayed calls look methods up by these registered names.
  static void reflect(ClassBuilder& c) {
    c.method("A", &Named::a).method("B", &Named::b).method("C", &Named::c);
  }
  void a() { ran.push_back("A"); }
  void b() { ran.push_back("B"); }
  void c() { ran.push_back("C"); }
};

TEST_F(DelayedCalls, RunInOrderOfDueTimeThenOfScheduling) {
  auto& n = host->gameObject().addComponent<Named>();
  // B and C fall due together in the first frame and keep the order they were scheduled in. A was
  // scheduled first but waits for the third frame, at 0.3 s.
  n.invoke("A", 0.25f);
  n.invoke("B", 0.05f);
  n.invoke("C", 0.05f);
  t.step(3);
  EXPECT_THAT(n.ran, ElementsAre("B", "C", "A"));
}

TEST_F(DelayedCalls, UnknownNameOrMissingArgumentLogsAndSchedulesNothing) {
  host->invoke("Missing", 0.1f);
  // This method exists but needs an int, and invoke is given none, so it is refused when scheduled
  // rather than when due.
  host->invoke("Take", 0.1f);
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "method not found: Recorder.Missing"));
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "Recorder.Take takes a int"));
  EXPECT_EQ(t.engine().delayedCalls().size(), 0u);
}

TEST_F(DelayedCalls, CancelAndIsInvoking) {
  host->invoke("Ping", 0.1f);
  EXPECT_TRUE(host->isInvoking("Ping"));
  host->cancelInvoke("Ping");
  EXPECT_FALSE(host->isInvoking("Ping"));
  t.step(3);
  EXPECT_THAT(pings(), IsEmpty());
}

TEST_F(DelayedCalls, DieWithTheirComponentAndTheirScene) {
  host->invoke("Ping", 0.2f);
  // Destruction happens at the end of the next frame, at 0.1 s, before the call falls due at 0.2
  // s.
  t.engine().destroy(*host);
  t.step(3);
  EXPECT_THAT(pings(), IsEmpty());

  t.loadScene("B", [](Scene& s) { s.createObject("host").addComponent<Recorder>(); });
  t.engine().find("host")->getComponent<Recorder>()->invoke("Ping", 0.1f);
  t.loadScene("A");
  t.step(3);
  EXPECT_THAT(pings(), IsEmpty());
}

TEST_F(DelayedCalls, ButtonStyleCallsCheckTheArgument) {
  EXPECT_TRUE(host->callMethod("Take", 7));
  // A wrong argument type makes callMethod return false without running the method, so only the
  // call with 7 reaches the journal.
  EXPECT_FALSE(host->callMethod("Take", std::string("seven")));
  EXPECT_FALSE(host->callMethod("Nope"));
  EXPECT_THAT(pings(), ElementsAre("r.Take7"));
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "Recorder.Take takes int, not string"));
}

}  // namespace
}  // namespace vigil::test
