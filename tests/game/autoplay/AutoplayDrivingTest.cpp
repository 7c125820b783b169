#include <ostream>

#include "AutoplayFixture.h"
#include "autoplay/LineOfSight.h"
#include "core/GameObject.h"
#include "math/Rotation.h"

namespace vigil::test {
namespace {

struct Drive {
  const char* name;
  Vec3 car;   // where the car starts, on the ground
  float yaw;  // its heading, degrees
  Vec3 goal;  // where the first checkpoint is put
};

void PrintTo(const Drive& d, std::ostream* out) {
  *out << d.name;
}

class AutoplayDriving : public AutoplayFixture, public testing::WithParamInterface<Drive> {};

// The car of the first car level, put somewhere in the city with its first checkpoint behind
// buildings: the bot finds the way along the streets, and backs off a wall it starts against.
TEST_P(AutoplayDriving, ReachesACheckpointOutOfSight) {
  const Drive d = GetParam();
  startBot();
  play(1, 1);
  GameObject& checkpoint = object("CarLevels/Level1/Checkpoint1");
  checkpoint.transform().setPosition(d.goal);
  GameObject& car = object("PlayerCar");
  car.transform().setPosition(d.car + Vec3(0, 1, 0));
  car.transform().setRotation(Rotation::fromEuler(Vec3(0, d.yaw, 0)));
  ASSERT_FALSE(game::LineOfSight(0).clear(d.car, d.goal)) << "the city changed: the way is open";

  const double start = t.engine().clock().time;
  while (checkpoint.activeSelf() && t.engine().clock().time - start < 60) t.step();
  EXPECT_FALSE(checkpoint.activeSelf())
      << "the car got to " << car.transform().position().x << ", " << car.transform().position().z;
  RecordProperty("gameSeconds", std::to_string(t.engine().clock().time - start));
}

std::string nameOf(const testing::TestParamInfo<Drive>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    City, AutoplayDriving,
    testing::Values(
        // A block of flats between: round its corner along the streets.
        Drive{"RoundTheBlock", Vec3(100, 0, -100), 0, Vec3(200, 0, -150)},
        // Nose against the flats' wall, the checkpoint on the street behind them.
        Drive{"OffTheWall", Vec3(150, 0, -110.5f), 180, Vec3(150, 0, -205)}),
    nameOf);

}  // namespace
}  // namespace vigil::test
