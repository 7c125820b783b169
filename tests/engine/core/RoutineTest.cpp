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

}  // namespace
}  // namespace vigil::test
