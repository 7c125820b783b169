#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "actors/JunctionSignals.h"
#include "actors/Traffic.h"
#include "core/FrameClock.h"
#include "spline/SplineFollower.h"
#include "spline/SplinePath.h"

namespace vigil::test {
namespace {

using game::JunctionSignals;

constexpr float kGreen = 4;
constexpr float kClearance = 1;  // a cycle of 10 s
constexpr float kStopLine = 7.75f;

enum Shown { NorthSouth, EastWest, AllRed };

// A junction at the origin built as the city builds one: four poles, each with its lamps and a
// stop-line trigger across the right-hand half of its approach, 7.75 m out.
class JunctionSignalsTest : public ArenaTest {
 protected:
  struct Approach {
    const char* name;
    Vec3 heading;  // of the traffic the pole faces
  };

  JunctionSignals& junction(float phase, const std::string& name = "J") {
    GameObject& j = object(name);
    auto& signals = j.addComponent<JunctionSignals>();
    signals.greenTime = kGreen;
    signals.clearanceTime = kClearance;
    signals.phase = phase;
    for (const Approach& a : {Approach{"FromSouth", {0, 0, 1}}, Approach{"FromNorth", {0, 0, -1}},
                              Approach{"FromWest", {1, 0, 0}}, Approach{"FromEast", {-1, 0, 0}}}) {
      GameObject& pole = object(a.name, {}, &j);
      const bool northSouth = a.heading.x == 0;
      object("Red", {}, &pole).setActive(!northSouth);
      object("Green", {}, &pole).setActive(northSouth);
      const Vec3 right(a.heading.z, 0, -a.heading.x);
      GameObject& line =
          object("StopLine", -kStopLine * a.heading + 3.5f * right + Vec3(0, 1.25f, 0), &pole);
      line.setTag("Action");
      auto& box = line.addComponent<BoxCollider>();
      box.setTrigger(true);
      box.setSize(a.heading.x != 0 ? Vec3(1, 2.4f, 6.7f) : Vec3(6.7f, 2.4f, 1));
      line.setActive(false);
      (northSouth ? signals.northSouth : signals.eastWest).emplace_back(&pole);
    }
    return signals;
  }

  static GameObject& part(const Ref<GameObject>& pole, const std::string& name) {
    for (size_t i = 0; i < pole->childCount(); ++i) {
      if (pole->child(i).name() == name) return pole->child(i);
    }
    ADD_FAILURE() << "no " << name;
    return *pole;
  }

  // What every pole of the junction shows; a pole at odds with its direction shows as "mixed".
  static std::string shown(const JunctionSignals& j) {
    std::string out;
    for (const auto* poles : {&j.northSouth, &j.eastWest}) {
      for (const Ref<GameObject>& pole : *poles) {
        const bool green = part(pole, "Green").activeSelf();
        const bool red = part(pole, "Red").activeSelf();
        const bool stop = part(pole, "StopLine").activeSelf();
        out += green && !red && !stop ? 'G' : !green && red && stop ? 'R' : '?';
      }
    }
    return out;
  }
  static std::string expected(Shown s) {
    return s == NorthSouth ? "GGRR" : s == EastWest ? "RRGG" : "RRRR";
  }
};

TEST_F(JunctionSignalsTest, TheDirectionsTakeTurnsWithAllRedBetweenFromTheirPhase) {
  struct Case {
    float phase;
    std::vector<std::pair<double, Shown>> at;  // seconds after the start: what shows
  };
  const std::vector<Case> cases = {
      {0,
       {{0.1, NorthSouth},
        {3.9, NorthSouth},
        {4.1, AllRed},
        {5.1, EastWest},
        {8.9, EastWest},
        {9.1, AllRed},
        {10.1, NorthSouth},
        {24.5, AllRed}}},
      {5, {{0.1, EastWest}, {4.1, AllRed}, {5.1, NorthSouth}}},
      {7.5, {{0.1, EastWest}, {1.6, AllRed}, {2.6, NorthSouth}}},
      {-1, {{0.1, AllRed}, {1.1, NorthSouth}}},
  };
  std::vector<JunctionSignals*> junctions;
  for (size_t i = 0; i < cases.size(); ++i) {
    junctions.push_back(&junction(cases[i].phase, "J" + std::to_string(i)));
  }
  t.step();
  const double begin = t.engine().clock().time;
  for (double when : {0.1, 1.1, 1.6, 2.6, 3.9, 4.1, 5.1, 8.9, 9.1, 10.1, 24.5}) {
    while (t.engine().clock().time - begin < when) t.step();
    for (size_t i = 0; i < cases.size(); ++i) {
      for (const auto& [at, show] : cases[i].at) {
        if (at == when) {
          EXPECT_EQ(shown(*junctions[i]), expected(show))
              << "phase " << cases[i].phase << " at " << when << " s";
        }
      }
    }
  }
}

TEST_F(JunctionSignalsTest, AtTimeScaleZeroTheSignalsHold) {
  JunctionSignals& j = junction(0);
  t.stepSeconds(3);
  ASSERT_EQ(shown(j), expected(NorthSouth));
  Time::setTimeScale(0);
  t.stepSeconds(20);
  EXPECT_EQ(shown(j), expected(NorthSouth));
  Time::setTimeScale(1);
  t.stepSeconds(1.5);
  EXPECT_EQ(shown(j), expected(AllRed));
}

TEST_F(JunctionSignalsTest, APoleWithoutItsPartsIsNamedAndTheSignalsStayAsTheyAre) {
  JunctionSignals& j = junction(0);
  part(j.eastWest[1], "StopLine").setName("Stop");
  t.stepSeconds(6);
  EXPECT_TRUE(t.log().contains(LogLevel::Error, "the pole J/FromEast has no child \"StopLine\""));
  EXPECT_FALSE(j.enabled());
  EXPECT_TRUE(part(j.northSouth[0], "Green").activeSelf()) << "the lamps were switched";
  EXPECT_FALSE(part(j.eastWest[0], "Green").activeSelf()) << "the lamps were switched";
}

// A car of the content arriving from the south at red waits before the line and drives on
// five seconds after its green, as a car waits for any "Action" object.
TEST_F(JunctionSignalsTest, ACarWaitsBeforeTheStopLineAtRedAndGoesOnAfterGreen) {
  ground();
  // East-west green for the first 4 s, all red for 1 s, north-south green from 5 to 15 s (long
  // enough to drive on in: the car waits 5 s after green).
  JunctionSignals& j = junction(17);
  j.greenTime = 10;
  GameObject& lane = object("lane");
  auto& path = lane.addComponent<SplinePath>();
  path.setPoints({{1.75f, 0, -40}, {1.75f, 0, 60}});
  GameObject& car = spawn("TrafficCar", {1.75f, 0, -40});
  auto& follower = *car.getComponent<SplineFollower>();
  follower.setPath(&path);
  follower.setSpeed(10);
  auto& traffic = *car.getComponent<game::Traffic>();

  t.stepSeconds(3);
  ASSERT_TRUE(traffic.isStopped) << "at " << car.transform().position().z;
  const float front = car.transform().position().z + 2.1f;
  EXPECT_LT(front, -kStopLine - 0.5f) << "its nose is past the line";
  EXPECT_GT(front, -kStopLine - 5) << "it stopped short of the line";
  // North-south turns green 5 s into the run; the car sets off 5 s after that.
  t.stepSeconds(6.9);
  EXPECT_TRUE(traffic.isStopped);
  t.stepSeconds(0.3);
  EXPECT_FALSE(traffic.isStopped);
  t.stepSeconds(2);
  EXPECT_GT(car.transform().position().z, 0) << "it crossed the junction";
}

}  // namespace
}  // namespace vigil::test
