#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestApp.h"
#include "core/Engine.h"
#include "core/FrameClock.h"

namespace vigil::test {
namespace {

using ::testing::ElementsAre;

class Stepper : public Component {
 public:
  std::vector<std::string>* out = nullptr;

  Routine waits() {
    out->push_back("begin@" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    out->push_back("next@" + std::to_string(Time::frameCount()));
    co_await WaitForSeconds{0.3f};
    out->push_back("seconds@" + std::to_string(Time::frameCount()));
    co_await WaitForSecondsRealtime{0.2f};
    out->push_back("realtime@" + std::to_string(Time::frameCount()));
  }
  Routine ticker() {
    for (;;) {
      out->push_back("tick");
      co_await NextFrame{};
    }
  }
};

class Routines : public ::testing::Test {
 protected:
  void SetUp() override {
    t.loadScene("A", [](Scene& s) { s.createObject("host").addComponent<Stepper>(); });
    host = t.engine().find("host")->getComponent<Stepper>();
    host->out = &out;
  }
  TestApp t{TestApp::headlessOptions(0.1)};
  Stepper* host = nullptr;
  std::vector<std::string> out;
};

TEST_F(Routines, EachWaitResumesWhenItIsOver) {
  host->startRoutine(host->waits());  // during frame 1, after it ran
  t.step(8);
  EXPECT_THAT(out, ElementsAre("begin@1", "next@2", "seconds@5", "realtime@7"));
}

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZeroButRealtimeWaitsDoNot) {
  struct Local : Component {
    bool scaled = false, real = false;
    Routine waitScaled() {
      co_await WaitForSeconds{0.1f};
      scaled = true;
    }
    Routine waitReal() {
      co_await WaitForSecondsRealtime{0.1f};
      real = true;
    }
  };
  auto& l = host->gameObject().addComponent<Local>();
  l.startRoutine(l.waitScaled());
  l.startRoutine(l.waitReal());
  Time::setTimeScale(0);
  t.step(5);
  EXPECT_FALSE(l.scaled);
  EXPECT_TRUE(l.real);
}

TEST_F(Routines, StopWhenTheObjectGoesInactiveAndStayStopped) {
  host->startRoutine(host->ticker());
  t.step(2);
  host->gameObject().setActive(false);
  host->gameObject().setActive(true);
  t.step(3);
  EXPECT_THAT(out, ElementsAre("tick", "tick", "tick"));
}

TEST_F(Routines, StopWithTheirComponentOrWhenAsked) {
  const RoutineHandle h = host->startRoutine(host->ticker());
  t.step(1);
  host->stopRoutine(h);
  t.step(2);
  EXPECT_EQ(out.size(), 2u);

  out.clear();
  host->startRoutine(host->ticker());
  t.engine().destroy(*host);
  t.step(3);
  EXPECT_EQ(out.size(), 2u) << "the frame of the destroy still resumes it once";
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
  host->gameObject().setActive(false);
  EXPECT_FALSE(host->startRoutine(host->ticker()).valid());
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "the object is inactive"));
}

TEST_F(Routines, ZeroSecondWaitLastsAFrame) {
  struct Local : Component {
    int resumedAt = -1;
    Routine run() {
      co_await WaitForSeconds{0};
      resumedAt = static_cast<int>(Time::frameCount());
    }
  };
  auto& l = host->gameObject().addComponent<Local>();
  l.startRoutine(l.run());
  const auto started = static_cast<int>(Time::frameCount());
  t.step(1);
  EXPECT_EQ(l.resumedAt, started + 1);
}

// Routines that wait for the next frame, timed ones coming due (also one that parked between
// two others during a run), routines started by a routine during the run and ones started
// between frames all resume in the order in which they began waiting.
TEST_F(Routines, ResumeInTheOrderTheyBeganWaiting) {
  struct Local : Component {
    std::vector<std::string>* out = nullptr;
    uint64_t first = 0;
    void note(const char* name) {
      out->push_back(std::string(name) + "@" + std::to_string(Time::frameCount() - first));
    }
    Routine loop(const char* name) {
      for (;;) {
        note(name);
        co_await NextFrame{};
      }
    }
    Routine starter() {
      for (int i = 0;; ++i) {
        if (i == 1) startRoutine(loop("c"));
        note("a");
        co_await NextFrame{};
      }
    }
    // Waits a frame out as a timed wait once, in the middle of a run.
    Routine hop() {
      for (int i = 0;; ++i) {
        note("b");
        if (i == 1) {
          co_await WaitForSeconds{0.05f};
        } else {
          co_await NextFrame{};
        }
      }
    }
    Routine slow() {
      co_await WaitForSeconds{0.15f};
      for (;;) {
        note("slow");
        co_await NextFrame{};
      }
    }
  };
  auto& l = host->gameObject().addComponent<Local>();
  l.out = &out;
  l.first = Time::frameCount();
  l.startRoutine(l.slow());
  l.startRoutine(l.starter());
  l.startRoutine(l.hop());
  t.step();
  l.startRoutine(l.loop("d"));
  t.step(2);
  EXPECT_THAT(out, ElementsAre("a@0", "b@0", "c@1", "a@1", "b@1", "d@1", "slow@2", "c@2", "a@2",
                               "b@2", "d@2", "slow@3", "c@3", "a@3", "b@3", "d@3"));
}

// A stop asked for from inside the run ends the routine it names, whether that one has already
// run in this frame, is still to run, or is the one asking; a stop naming a routine that has
// ended touches no other.
TEST_F(Routines, AStopEndsOnlyTheRoutineItNames) {
  struct Local : Component {
    std::vector<std::string>* out = nullptr;
    RoutineHandle early, late, self, ended;
    Routine loop(const char* name) {
      for (;;) {
        out->push_back(name);
        co_await NextFrame{};
      }
    }
    Routine once() {
      out->push_back("once");
      co_return;
    }
    Routine stopper() {
      co_await NextFrame{};
      stopRoutine(early);
      stopRoutine(late);
      stopRoutine(self);
      stopRoutine(ended);
      out->push_back("stopper");
      co_await NextFrame{};
      out->push_back("stopper again");
    }
  };
  auto& l = host->gameObject().addComponent<Local>();
  l.out = &out;
  l.ended = l.startRoutine(l.once());
  l.early = l.startRoutine(l.loop("early"));
  l.self = l.startRoutine(l.stopper());
  l.late = l.startRoutine(l.loop("late"));
  l.startRoutine(l.loop("other"));
  out.clear();
  t.step(3);
  EXPECT_THAT(out, ElementsAre("early", "stopper", "other", "other", "other"));
}

// An id's slot goes back to the table when its component dies and is handed to the next
// object; the dead component's routines must not take the newcomer for their owner.
TEST_F(Routines, DoNotOutliveTheirComponentWhenItsSlotIsReused) {
  host->startRoutine(host->ticker());
  const uint32_t slot = host->id().slot;
  t.engine().destroy(*host);
  t.step();
  auto& newcomer = t.engine().find("host")->addComponent<Stepper>();
  ASSERT_EQ(newcomer.id().slot, slot) << "the fixture no longer reuses the slot";
  out.clear();
  t.step(2);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace vigil::test
