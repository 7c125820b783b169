#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <optional>
#include <string>

#include "GameContent.h"
#include "LevelFixture.h"
#include "level/FreeModeManager.h"
#include "math/Rotation.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleDriverInput.h"

namespace vigil::test {
namespace {

constexpr const char* kErrand = "CarLevels/Level6/Errand";
constexpr float kRoad = 0.0f;           // the road surface
constexpr float kPavement = 0.15f;      // the top of kerbs and pavements
constexpr float kLaneFromKerb = 1.75f;  // the middle of the near lane
constexpr float kCarHalfWidth = 0.9f;

// The game's gameplay scene at car mode level 6, whose passenger errand the level generator
// placed, with the real car; the streets' traffic is switched off to keep its way clear.
class Errand : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    installGameContent(t.engine());
    ASSERT_NO_FATAL_FAILURE(loadContentLevel(1, 6));
    if (GameObject* traffic = t.engine().find("StreetLife")) traffic->setActive(false);
    t.step();
    manager = object(kErrand).getComponent<game::FreeModeManager>();
    ASSERT_NE(manager, nullptr);
    car = &object("PlayerCar");
    car->getComponent<VehicleDriverInput>()->setEnabled(false);
  }

  std::string passenger(int index) {
    return std::string(kErrand) + "/Passenger" + (index < 9 ? "0" : "") + std::to_string(index + 1);
  }
  // Where a passenger faces: the road.
  Vec3 facing(int index) {
    const Vec3 f = object(passenger(index)).transform().forward();
    return glm::normalize(Vec3(f.x, 0, f.z));
  }
  std::optional<float> groundAt(Vec3 p) {
    const auto hit = t.app().physics().raycast(p + Vec3(0, 3, 0), {0, -1, 0}, 8,
                                               {AllLayers, QueryTriggers::Ignore});
    if (!hit) return std::nullopt;
    return hit->point.y;
  }

  // A way along the road at `p`: the first of the four directions with road behind it.
  Vec3 roadThrough(Vec3 p) {
    for (const Vec3 way : {Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, 0, 1)}) {
      bool road = true;
      for (float back = 5; back <= 35; back += 5) {
        road = road && std::abs(groundAt(p - way * back).value_or(-99) - kRoad) < 0.02f;
      }
      if (road) return way;
    }
    return Vec3(0);
  }
  // Puts the car at rest on the road at `at`, heading along `way`.
  void place(Vec3 at, Vec3 way) {
    auto* body = car->getComponent<Rigidbody>();
    body->setKinematic(true);
    car->transform().setPosition({at.x, 1, at.z});
    car->transform().setRotation(Rotation::lookRotation(way, {0, 1, 0}));
    t.step();
    body->setKinematic(false);
    t.stepSeconds(1);
  }
  // Drives along the line through `from` heading `way` at about 10 m/s until `done` holds;
  // false after `limit` s.
  bool driveUntil(Vec3 from, Vec3 way, const std::function<bool()>& done, double limit = 10) {
    auto* controller = car->getComponent<CarController>();
    const bool reached =
        stepUntil(
            [&] {
              if (done()) return true;
              const Vec3 at = car->transform().position();
              Vec3 aim = from + way * (glm::dot(at - from, way) + 10) - at;
              aim = glm::normalize(Vec3(aim.x, 0, aim.z));
              const Vec3 ahead = car->transform().forward();
              // Above 0: the line is to the right.
              const float turn = ahead.z * aim.x - ahead.x * aim.z;
              const float speed = glm::length(car->getComponent<Rigidbody>()->velocity());
              controller->setInput(
                  {speed < 10 ? 1.0f : 0.0f, 0, std::clamp(turn * 4, -1.0f, 1.0f)});
              return false;
            },
            limit) >= 0;
    controller->setInput({0, 1, 0});
    return reached;
  }

  game::FreeModeManager* manager = nullptr;
  GameObject* car = nullptr;
};

TEST_F(Errand, EveryPassengerWaitsOnThePavementWithinReachOfACarInTheNearLane) {
  ASSERT_EQ(manager->customers.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(passenger(i));
    GameObject& person = object(passenger(i) + "/Person");
    const Vec3 at = person.transform().position();
    EXPECT_NEAR(groundAt(at).value_or(-99), kPavement, 0.06f);
    // The passenger's trigger reaches this far in front; a car in the near lane has its side
    // this much closer to the kerb than its middle.
    const Vec3 reach =
        person.transform().find("Customer")->gameObject().getComponent<BoxCollider>()->size();
    const float kerbAtMost = reach.x / 2 - (kLaneFromKerb - kCarHalfWidth);
    EXPECT_NEAR(groundAt(at + facing(i) * kerbAtMost).value_or(-99), kRoad, 0.02f)
        << "the road is further away than the passenger's trigger reaches";
  }
}

TEST_F(Errand, TheCarPicksThePassengerUpAndTheDropOffPaysForTheRide) {
  const int chosen = manager->num;
  Ref<GameObject> rider = &object(passenger(chosen) + "/Person");
  GameObject& marker = object(passenger(chosen) + "/Person/Marker");
  GameObject& drop = *manager->destinationPoint.at(static_cast<size_t>(chosen));
  EXPECT_TRUE(rider->activeSelf());
  EXPECT_TRUE(marker.activeSelf());
  EXPECT_FALSE(drop.activeSelf());

  // Along the near lane towards the passenger, who stands on the car's right.
  const Vec3 face = facing(chosen);
  const Vec3 way(face.z, 0, -face.x);
  Vec3 kerb = rider->transform().position();
  while (groundAt(kerb).value_or(kPavement) > kPavement / 2) kerb += face * 0.1f;
  const Vec3 lane = kerb + face * kLaneFromKerb;
  place(lane - way * 30.0f, way);
  ASSERT_TRUE(driveUntil(lane, way, [&] { return rider->parent() == car; }))
      << "the car passed the passenger";
  EXPECT_FALSE(rider->activeSelf()) << "riding out of sight";
  EXPECT_FALSE(marker.activeSelf());
  EXPECT_TRUE(drop.activeSelf());
  const Transform& seat = object("PlayerCar/Seat").transform();
  for (int i = 0; i < 5; ++i) {
    t.step();
    EXPECT_EQ(rider->parent(), car) << "rides along";
    EXPECT_LT(glm::distance(rider->transform().position(), seat.position()), 0.01f);
  }

  // On to the drop-off, from 30 m back along the road it stands on.
  const float before = coins();
  const Vec3 target = drop.transform().position();
  const Vec3 along = roadThrough(target);
  ASSERT_NE(along, Vec3(0));
  place(target - along * 30.0f, along);
  ASSERT_TRUE(driveUntil(target, along, [&] { return !drop.activeSelf(); }));
  EXPECT_TRUE(rider->activeSelf()) << "let out";
  EXPECT_EQ(rider->parent(), nullptr);
  // Where it sat when the car met the drop-off, which the car has since driven on from for the
  // rest of the frame.
  EXPECT_LT(glm::distance(rider->transform().position(), seat.position()), 1.5f);
  EXPECT_EQ(coins(), before + 50);
  t.stepSeconds(3 - dt);
  EXPECT_TRUE(rider);
  t.step();
  EXPECT_FALSE(rider) << "gone 3 s after the drop-off";
  EXPECT_EQ(coins(), before + 50);
}

}  // namespace
}  // namespace vigil::test
