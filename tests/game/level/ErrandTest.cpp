#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "GameContent.h"
#include "LevelFixture.h"
#include "level/FreeModeManager.h"
#include "physics/Rigidbody.h"
#include "scene_io/ContentFolder.h"
#include "scene_io/SceneFileLoader.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleDriverInput.h"

namespace vigil::test {
namespace {

using game::GameConstants;
using nlohmann::json;

constexpr const char* kLevel = "CarLevels/Level4";
constexpr double kLane = 205.25;  // the outer northbound lane of the street x = 200
constexpr double kKerb = 207;     // where the pavement east of that street begins

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the level generator's errand module makes of these points, as the scene file's objects.
json errandFromTheGenerator(const json& points) {
  const char* source = std::getenv("VIGIL_SOURCE_DIR");
  if (!source) throw std::runtime_error("VIGIL_SOURCE_DIR is not set");
  // The points are numbers only, so they need no quoting beyond the single quotes.
  const std::string command =
      "echo '" + points.dump() + "' | python3 '" + source + "/tools/levels/errands.py' " + kLevel;
  std::string out;
  int status = -1;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    status = ::pclose(pipe);
  }
  if (status != 0) throw std::runtime_error("failed: " + command);
  return json::parse(out);
}

// The game's gameplay scene with a passenger errand in mode 1 level 4, made by the level
// generator's module: the twelve passengers wait on the pavement east of the street x = 200, and
// every drop-off point is on that street further north. The real car, put on that street, drives.
class Errand : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    std::shared_ptr<ContentFolder> folder = installGameContent(t.engine());
    json scene = json::parse(readFile(ContentFolder::locate() / "scenes" / "GamePlay.json"));
    json points = {{"dropoff", {kLane, 0, 118}}, {"pickups", json::array()}};
    for (int i = 0; i < 12; ++i) points["pickups"].push_back({kKerb + 0.8, 0.15, 20 + 3 * i, -90});
    json& level = child(child(scene["objects"], "CarLevels")["children"], "Level4");
    auto& children = level["children"].get_ref<json::array_t&>();
    for (json& errand : errandFromTheGenerator(points)) {
      // In place of any errand the level has of its own.
      std::erase_if(children, [&](const json& o) { return o.value("name", "") == errand["name"]; });
      children.push_back(errand);
    }
    // The errand alone on the streets: no traffic in the car's way.
    for (json& root : scene["objects"]) {
      if (root.value("name", "") == "StreetLife") root["active"] = false;
    }
    t.engine().registerScene("GamePlay", [folder, &engine = t.engine(), text = scene.dump()] {
      const BuildContext context{engine, ComponentRegistry::global(), folder->assets()};
      return std::make_unique<SceneFileLoader>(context, "GamePlay with an errand", text);
    });
    GameConstants::activeMode = 1;
    GameConstants::activeLevel = 4;
    t.loadScene("GamePlay");
    ASSERT_EQ(t.engine().activeSceneName(), "GamePlay");
    car = &object("PlayerCar");
    car->getComponent<VehicleDriverInput>()->setEnabled(false);
    // Onto the outer lane, where a car stops for someone on the pavement.
    auto* body = car->getComponent<Rigidbody>();
    body->setKinematic(true);
    car->transform().setPosition({static_cast<float>(kLane), 1, 0});
    t.step();
    body->setKinematic(false);
    t.stepSeconds(1);
  }

  static json& child(json& list, const std::string& name) {
    for (json& o : list) {
      if (o.value("name", "") == name) return o;
    }
    throw std::runtime_error("no object " + name);
  }

  // Drives north along the lane at about 10 m/s until `done` holds; false after `limit` s.
  bool driveUntil(const std::function<bool()>& done, double limit = 15) {
    auto* controller = car->getComponent<CarController>();
    const bool reached =
        stepUntil(
            [&] {
              if (done()) return true;
              const Vec3 at = car->transform().position();
              const Vec3 ahead = car->transform().forward();
              const Vec3 way =
                  glm::normalize(Vec3(static_cast<float>(kLane), at.y, at.z + 10) - at);
              const float turn =
                  ahead.z * way.x - ahead.x * way.z;  // > 0: the lane is to the right
              const float speed = glm::length(car->getComponent<Rigidbody>()->velocity());
              controller->setInput(
                  {speed < 10 ? 1.0f : 0.0f, 0, std::clamp(turn * 4, -1.0f, 1.0f)});
              return false;
            },
            limit) >= 0;
    controller->setInput({0, 1, 0});
    return reached;
  }

  GameObject* car = nullptr;
};

TEST_F(Errand, TheCarPicksThePassengerUpAndTheDropOffPaysForTheRide) {
  auto* manager = object(std::string(kLevel) + "/Errand").getComponent<game::FreeModeManager>();
  ASSERT_NE(manager, nullptr);
  const std::string chosen = std::string(kLevel) + "/Errand/Passenger" +
                             (manager->num < 9 ? "0" : "") + std::to_string(manager->num + 1);
  Ref<GameObject> rider = &object(chosen + "/Person");
  GameObject& drop = *manager->destinationPoint.at(static_cast<size_t>(manager->num));
  GameObject& marker = object(chosen + "/Person/Marker");
  EXPECT_TRUE(rider->activeSelf());
  EXPECT_TRUE(marker.activeSelf());
  EXPECT_FALSE(drop.activeSelf());

  ASSERT_TRUE(driveUntil([&] { return rider->parent() == car; }))
      << "the car passed the passenger at z = " << object(chosen).transform().position().z;
  EXPECT_FALSE(rider->activeSelf()) << "riding out of sight";
  EXPECT_FALSE(marker.activeSelf());
  EXPECT_TRUE(drop.activeSelf());
  const Transform& seat = object("PlayerCar/Seat").transform();
  for (int i = 0; i < 5; ++i) {
    t.step();
    EXPECT_EQ(rider->parent(), car) << "rides along";
    EXPECT_LT(glm::distance(rider->transform().position(), seat.position()), 0.01f);
  }

  const float before = coins();
  ASSERT_TRUE(driveUntil([&] { return !drop.activeSelf(); }));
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
