#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "actors/Civilian.h"
#include "actors/MyWayPoint.h"
#include "actors/Traffic.h"
#include "spline/SplineFollower.h"
#include "spline/SplinePath.h"

namespace vigil::test {
namespace {

constexpr double kRun = 90;           // seconds of street life
constexpr double kLastStretch = 10;   // walkers are still walking in the last seconds
constexpr double kLongestWait = 30;   // no car waits longer at a time
constexpr float kCarGap = 20;         // riders of one lane keep at least this far apart
constexpr float kPavementLow = 0.1f;  // the walks lie at 0.15 m, the park paths a little higher
constexpr float kPavementHigh = 0.3f;

// The gameplay scene with its street life, loaded for a level that switches nothing on, so
// only the city and its traffic and people are in play.
class StreetLife : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(openGameContent());
    ASSERT_NO_FATAL_FAILURE(loadContentLevel(1, 10));
    t.step();
    root = t.engine().find("StreetLife");
    ASSERT_NE(root, nullptr) << "the gameplay scene has no street life";
  }

  GameObject* root = nullptr;
};

struct Rider {
  SplineFollower* follower;
  Vec3 last;
  double waitedSince = -1;  // when it began its current wait, or -1
  double longestWait = 0;
  float travelled = 0;
  bool atRed = false;  // its current wait is at a junction's stop line
};

TEST_F(StreetLife, TrafficAndPeopleKeepMovingOnTheirWays) {
  std::vector<Rider> cars, trams, people;
  for (game::Traffic* traffic : root->getComponentsInChildren<game::Traffic>()) {
    auto* f = traffic->gameObject().getComponent<SplineFollower>();
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->path(), nullptr) << traffic->gameObject().path();
    const bool tram = f->path()->gameObject().name() == "Tram01";
    (tram ? trams : cars).push_back({f, f->transform().position()});
  }
  for (game::Civilian* civilian : root->getComponentsInChildren<game::Civilian>()) {
    auto* f = civilian->gameObject().getComponent<SplineFollower>();
    ASSERT_NE(f, nullptr);
    people.push_back({f, f->transform().position()});
  }
  struct Walker {
    game::MyWayPoint* walk;
    Vec3 last;
    float travelled = 0, beforeLastStretch = 0;
  };
  std::vector<Walker> walkers;
  for (game::MyWayPoint* walk : root->getComponentsInChildren<game::MyWayPoint>()) {
    walkers.push_back({walk, walk->transform().position()});
  }
  EXPECT_GE(cars.size(), 30u);
  EXPECT_EQ(trams.size(), 2u);
  EXPECT_GE(people.size(), 20u);
  EXPECT_EQ(walkers.size(), 4u);

  std::map<const SplinePath*, std::vector<const Rider*>> byLane;
  for (const Rider& car : cars) byLane[car.follower->path()].push_back(&car);
  float closest = 1e9f;
  std::string closestPair;
  float offRail = 0, offPavement = 0, offRoad = 0;
  int redWaitsOver = 0;   // waits at a red light that ended with the car driving on
  std::string wrongLine;  // a car held by a stop line across another approach

  const double begin = now();
  for (int frame = 0; now() - begin < kRun - dt / 2; ++frame) {
    t.step();
    for (Rider& car : cars) {
      const auto& traffic = *car.follower->gameObject().getComponent<game::Traffic>();
      if (traffic.isStopped && car.waitedSince < 0) car.waitedSince = now();
      if (!traffic.isStopped) {
        if (car.atRed) ++redWaitsOver;
        car.waitedSince = -1;
        car.atRed = false;
      }
      const GameObject* cause = traffic.otherObj.get();
      if (traffic.isStopped && cause && cause->name() == "StopLine") {
        car.atRed = true;
        // The line faces the traffic it holds.
        if (glm::dot(cause->transform().forward(), car.follower->transform().forward()) > -0.99f)
          wrongLine = car.follower->gameObject().path() + " at " + cause->path();
      }
      if (car.waitedSince >= 0)
        car.longestWait = std::max(car.longestWait, now() - car.waitedSince);
      const Vec3 p = car.follower->transform().position();
      offRoad = std::max(offRoad, std::abs(p.y));
    }
    for (Rider& tram : trams) {
      const Vec3 p = tram.follower->transform().position();
      offRail = std::max(
          offRail, glm::distance(p, tram.follower->path()->pointAt(tram.follower->distance())));
      offRoad = std::max(offRoad, std::abs(p.y));
    }
    for (Rider& person : people) {
      const float y = person.follower->transform().position().y;
      offPavement = std::max({offPavement, kPavementLow - y, y - kPavementHigh});
    }
    for (Walker& w : walkers) {
      const Vec3 p = w.walk->transform().position();
      offPavement = std::max({offPavement, kPavementLow - p.y, p.y - kPavementHigh});
      w.travelled += glm::distance(p, w.last);
      w.last = p;
      if (now() - begin <= kRun - kLastStretch) w.beforeLastStretch = w.travelled;
    }
    for (auto* group : {&cars, &trams, &people}) {
      for (Rider& r : *group) {
        const Vec3 p = r.follower->transform().position();
        r.travelled += glm::distance(p, r.last);
        r.last = p;
      }
    }
    if (frame % 10 == 0) {
      for (const auto& [lane, riders] : byLane) {
        for (size_t i = 0; i < riders.size(); ++i) {
          for (size_t j = i + 1; j < riders.size(); ++j) {
            const float gap = glm::distance(riders[i]->last, riders[j]->last);
            if (gap < closest) {
              closest = gap;
              closestPair = riders[i]->follower->gameObject().name() + " and " +
                            riders[j]->follower->gameObject().name();
            }
          }
        }
      }
    }
  }

  for (const auto* group : {&cars, &trams, &people}) {
    for (const Rider& r : *group) {
      const std::string name = r.follower->gameObject().path();
      EXPECT_LT(r.longestWait, kLongestWait) << name << " waited too long";
      // Waits included, every rider covers most of the way its speed takes it.
      EXPECT_GT(r.travelled, 0.5f * std::abs(r.follower->speed()) * static_cast<float>(kRun))
          << name;
    }
  }
  EXPECT_GT(closest, kCarGap) << closestPair << " ride on top of each other";
  EXPECT_GE(redWaitsOver, 3) << "cars hardly ever wait at the junctions' red lights";
  EXPECT_EQ(wrongLine, "") << "held by the stop line of another approach";
  EXPECT_LT(offRail, 0.01f) << "a tram left its track";
  EXPECT_LT(offRoad, 0.01f) << "a car left the road surface";
  EXPECT_LE(offPavement, 0) << "someone left pavement height";
  for (const Walker& w : walkers) {
    // A walker that walks its route only once stands at its last stop for good.
    EXPECT_GT(w.travelled - w.beforeLastStretch,
              0.5f * w.walk->speed * static_cast<float>(kLastStretch))
        << w.walk->gameObject().path() << " stopped walking";
  }
}

}  // namespace
}  // namespace vigil::test
