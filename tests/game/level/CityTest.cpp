#include <algorithm>
#include <cmath>
#include <deque>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <optional>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "level/CheckPoints.h"
#include "level/DestinationPoint.h"
#include "nav/NavMesh.h"
#include "nav/NavigationSystem.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "spline/SplinePath.h"
#include "vehicle/CarController.h"
#include "vehicle/VehicleDriverInput.h"

namespace vigil::test {
namespace {

using game::GameConstants;

// The places the levels' briefings send the hero to.
const char* const kPlaces[] = {"Park",    "Hospital", "Banks",  "Square", "FuelStation",
                               "Highway", "Bridge",   "Prison", "Port",   "Dockyard"};

constexpr float kRoad = 0.0f;       // the road surface
constexpr float kLevel = 0.02f;     // how far a ray may find a flat surface off its height
constexpr float kPavement = 0.15f;  // the top of kerbs, pavements and block slabs

// The gameplay scene with its city, loaded for a level that switches nothing on and with its
// street life switched off, so only the city's own colliders stand in the world.
class City : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(openGameContent());
    ASSERT_NO_FATAL_FAILURE(loadContentLevel(1, 10));
    quietStreets();
    t.step();
  }

  void quietStreets() {
    if (GameObject* life = t.engine().find("StreetLife")) life->setActive(false);
  }

  PhysicsWorld& physics() { return t.app().physics(); }

  // Where a ray dropped from above `p` first meets something solid.
  std::optional<float> groundAt(Vec3 p) {
    const auto hit =
        physics().raycast(p + Vec3(0, 3, 0), {0, -1, 0}, 8, {AllLayers, QueryTriggers::Ignore});
    if (!hit) return std::nullopt;
    return hit->point.y;
  }
  // The static solid colliders a sphere touches: what stands in the way of a walker or a car.
  std::vector<std::string> solidsAround(Vec3 centre, float radius) {
    std::vector<std::string> names;
    for (const Collider* c :
         physics().overlapSphere(centre, radius, {AllLayers, QueryTriggers::Ignore})) {
      if (!c->attachedRigidbody() && !c->isController()) names.push_back(c->gameObject().name());
    }
    return names;
  }
  std::vector<SplinePath*> pathsUnder(const std::string& path) {
    GameObject* root = t.engine().find(path);
    EXPECT_NE(root, nullptr) << path;
    return root ? root->getComponentsInChildren<SplinePath>() : std::vector<SplinePath*>{};
  }
  // Walks a path in steps and checks every point on the way.
  template <class Check>
  void alongPath(const SplinePath& path, float step, Check check) {
    for (float d = 0; d < path.length(); d += step) check(path.pointAt(d), d);
  }
};

TEST_F(City, TheCarDrivesAlongAStreetAndOverTheBridgeOnAnEvenKeel) {
  GameConstants::activeLevel = 1;  // a car level: the car is in play
  t.loadScene("GamePlay");
  quietStreets();
  GameObject& car = object("PlayerCar");
  auto* controller = car.getComponent<CarController>();
  ASSERT_NE(controller, nullptr);
  car.getComponent<VehicleDriverInput>()->setEnabled(false);
  auto* body = car.getComponent<Rigidbody>();
  struct Run {
    const char* where;
    Vec3 from;
    float yaw;
  };
  // Up a street over a junction and the ground's seams, and west over the river.
  for (const Run& run :
       {Run{"street x = 100", {101.75f, 1, -150}, 0}, Run{"bridge", {-430, 1, 3.5f}, -90}}) {
    SCOPED_TRACE(run.where);
    body->setKinematic(true);
    car.transform().setPosition(run.from);
    car.transform().setEulerAngles({0, run.yaw, 0});
    t.step();
    body->setKinematic(false);
    t.stepSeconds(1);  // settles on its wheels
    const Vec3 start = car.transform().position();
    Vec3 ahead = car.transform().forward();
    ahead = glm::normalize(Vec3(ahead.x, 0, ahead.z));
    float lowest = 1e9f, highest = -1e9f, steepest = 0;
    for (int frame = 0; frame < 50; ++frame) {
      controller->setInput({1, 0, 0});
      t.step();
      const Vec3 p = car.transform().position();
      lowest = std::min(lowest, p.y);
      highest = std::max(highest, p.y);
      steepest = std::max(steepest,
                          glm::degrees(std::acos(glm::dot(car.transform().up(), Vec3(0, 1, 0)))));
    }
    Vec3 travelled = car.transform().position() - start;
    travelled.y = 0;
    EXPECT_GT(glm::dot(travelled, ahead), 60);
    EXPECT_LT(glm::length(travelled - ahead * glm::dot(travelled, ahead)), 1.5f);
    EXPECT_LT(highest - lowest, 0.08f);
    EXPECT_LT(steepest, 2.0f);
  }
}

TEST_F(City, EveryPlaceHasAnOpenWalkableAreaBesideTheRoad) {
  const NavMesh* mesh = t.app().navigation().mesh();
  ASSERT_NE(mesh, nullptr);
  for (const char* name : kPlaces) {
    SCOPED_TRACE(name);
    GameObject* place = t.engine().find(std::string("City/Places/") + name);
    ASSERT_NE(place, nullptr);
    const Vec3 c = place->transform().position();
    const auto middle = mesh->nearest(c, {0.5f, 1, 0.5f});
    ASSERT_TRUE(middle.has_value());
    const int island = mesh->islandOf(middle->polygon);
    // Room for a fight: a circle 24 m across, all of one piece of walkable ground.
    for (int k = 0; k < 16; ++k) {
      const float a = static_cast<float>(k) * 0.3927f;
      const Vec3 p = c + Vec3(12 * std::cos(a), 0, 12 * std::sin(a));
      const auto on = mesh->nearest(p, {0.5f, 1, 0.5f});
      ASSERT_TRUE(on.has_value()) << "no ground at " << p.x << ", " << p.z;
      EXPECT_EQ(mesh->islandOf(on->polygon), island) << p.x << ", " << p.z;
    }
    const Transform* approach = place->transform().find("Approach");
    ASSERT_NE(approach, nullptr);
    const Vec3 a = approach->position();
    EXPECT_NEAR(groundAt(a).value_or(-99), kRoad, kLevel);
    EXPECT_TRUE(solidsAround(a + Vec3(0, 1.2f, 0), 1.0f).empty());
  }
}

TEST_F(City, TrafficPathsRunOnTheRoadClearOfKerbsPolesAndBuildings) {
  const auto paths = pathsUnder("City/Traffic");
  ASSERT_GE(paths.size(), 10u);
  for (const SplinePath* path : paths) {
    alongPath(*path, 3, [&](Vec3 p, float d) {
      SCOPED_TRACE(path->gameObject().name() + " at " + std::to_string(d));
      EXPECT_NEAR(groundAt(p).value_or(-99), kRoad, kLevel);
      // A car's body, from just above a kerb up to its roof. The highway's lanes run on into
      // the tunnels behind the walls at the world's edge.
      auto inTheWay = solidsAround(p + Vec3(0, 1.2f, 0), 1.0f);
      std::erase(inTheWay, "Bounds");
      EXPECT_TRUE(inTheWay.empty()) << inTheWay.front();
    });
  }
}

TEST_F(City, WalksKeepToThePavementsClearOfWhatStandsThere) {
  const auto paths = pathsUnder("City/Pedestrians");
  ASSERT_GE(paths.size(), 5u);
  const auto clearFooting = [&](Vec3 p, const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(groundAt(p).value_or(-99), kPavement, kLevel);
    // A walker's legs, low enough to meet a pond's rim or a bench.
    const auto inTheWay = solidsAround(Vec3(p.x, kPavement + 0.7f, p.z), 0.45f);
    EXPECT_TRUE(inTheWay.empty()) << inTheWay.front();
  };
  for (const SplinePath* path : paths) {
    alongPath(*path, 2, [&](Vec3 p, float d) {
      clearFooting(p, path->gameObject().name() + " at " + std::to_string(d));
    });
  }
  // Waypoint walks go straight from stop to stop, and round again from the last to the first.
  GameObject* walks = t.engine().find("City/Pedestrians/Waypoints");
  ASSERT_NE(walks, nullptr);
  ASSERT_GE(walks->transform().childCount(), 2u);
  for (size_t w = 0; w < walks->transform().childCount(); ++w) {
    const Transform& walk = walks->transform().child(w);
    ASSERT_GE(walk.childCount(), 2u);
    for (size_t k = 0; k < walk.childCount(); ++k) {
      const Vec3 a = walk.child(k).position();
      const Vec3 b = walk.child((k + 1) % walk.childCount()).position();
      for (float s = 0; s <= 1; s += 1 / std::max(1.0f, glm::distance(a, b))) {
        clearFooting(glm::mix(a, b, s), walk.gameObject().name() + " stop " + std::to_string(k));
      }
    }
  }
}

// Where a car fits: a grid of 2 m cells over the world, free where there is ground at road or
// pavement height and nothing a car's body would hit within a car's half width.
class DrivableGrid {
 public:
  static constexpr float kCell = 2;
  static constexpr float kHalfWidth = 1;

  explicit DrivableGrid(const PhysicsWorld& world) {
    std::vector<std::pair<Vec3, Vec3>> boxes;
    lo_ = Vec3(1e9f);
    Vec3 hi(-1e9f);
    for (const Collider* c : world.staticColliders()) {
      TriangleMesh m;
      c->appendWorldTriangles(m);
      Vec3 a(1e9f), b(-1e9f);
      for (Vec3 v : m.vertices) {
        a = glm::min(a, v);
        b = glm::max(b, v);
      }
      boxes.emplace_back(a, b);
      lo_ = glm::min(lo_, a);
      hi = glm::max(hi, b);
    }
    nx_ = static_cast<int>((hi.x - lo_.x) / kCell) + 1;
    nz_ = static_cast<int>((hi.z - lo_.z) / kCell) + 1;
    ground_.assign(static_cast<size_t>(nx_ * nz_), 0);
    blocked_.assign(ground_.size(), 0);
    for (const auto& [a, b] : boxes) {
      if (b.y > -0.05f && b.y < 0.2f) mark(ground_, a, b, -kCell / 2);
      if (b.y > 0.35f && a.y < 2.0f) mark(blocked_, a, b, kHalfWidth + kCell / 2);
    }
  }

  bool free(Vec3 p) const { return free(cellOf(p)); }
  // Whether a car can get from `from` to `to` over free cells.
  bool reachable(Vec3 from, Vec3 to) const {
    const int start = cellOf(from), goal = cellOf(to);
    if (!free(start) || !free(goal)) return false;
    std::vector<char> seen(ground_.size(), 0);
    std::deque<int> open{start};
    seen[static_cast<size_t>(start)] = 1;
    while (!open.empty()) {
      const int at = open.front();
      open.pop_front();
      if (at == goal) return true;
      const int x = at % nx_, z = at / nx_;
      for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (x + dx < 0 || x + dx >= nx_ || z + dz < 0 || z + dz >= nz_) continue;
        const int next = at + dx + dz * nx_;
        if (seen[static_cast<size_t>(next)] || !free(next)) continue;
        seen[static_cast<size_t>(next)] = 1;
        open.push_back(next);
      }
    }
    return false;
  }

 private:
  int cellOf(Vec3 p) const {
    const int x = std::clamp(static_cast<int>((p.x - lo_.x) / kCell), 0, nx_ - 1);
    const int z = std::clamp(static_cast<int>((p.z - lo_.z) / kCell), 0, nz_ - 1);
    return x + z * nx_;
  }
  bool free(int cell) const {
    return ground_[static_cast<size_t>(cell)] && !blocked_[static_cast<size_t>(cell)];
  }
  // Marks the cells whose centres lie within the box grown by `grow` (shrunk when negative).
  void mark(std::vector<char>& cells, Vec3 a, Vec3 b, float grow) const {
    const auto first = [&](float v, float o) {
      return std::max(0, static_cast<int>(std::ceil((v - grow - o) / kCell - 0.5f)));
    };
    const auto last = [&](float v, float o, int n) {
      return std::min(n - 1, static_cast<int>(std::floor((v + grow - o) / kCell - 0.5f)));
    };
    for (int z = first(a.z, lo_.z); z <= last(b.z, lo_.z, nz_); ++z) {
      for (int x = first(a.x, lo_.x); x <= last(b.x, lo_.x, nx_); ++x) {
        cells[static_cast<size_t>(x + z * nx_)] = 1;
      }
    }
  }

  Vec3 lo_;
  int nx_ = 0, nz_ = 0;
  std::vector<char> ground_, blocked_;
};

TEST_F(City, EveryLevelsRouteCanBeDrivenAndItsArrivalPointsAreClear) {
  const DrivableGrid grid(physics());
  const game::LevelManager& levels = lm();
  const auto position = [](const Ref<GameObject>& o) { return o->transform().position(); };
  for (int mode : {1, 2}) {
    const auto& roots = mode == 1 ? levels.levels : levels.levelsBike;
    const auto& starts = mode == 1 ? levels.startingPointsCar : levels.startingPointsCarBike;
    for (int level = 1; level <= 9; ++level) {
      if (level == 3) continue;  // on foot from the start
      SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level));
      const size_t entry = level == 1 ? 0 : static_cast<size_t>(level);
      const Vec3 start = position(starts.at(entry));
      EXPECT_TRUE(grid.free(start));
      std::vector<Vec3> stops;
      for (auto* c : roots.at(entry)->getComponentsInChildren<game::CheckPoints>(true)) {
        stops.push_back(c->transform().position());
      }
      for (auto* d : roots.at(entry)->getComponentsInChildren<game::DestinationPoint>(true)) {
        stops.push_back(d->transform().position());
      }
      if (level == 9 && mode == 1) stops.push_back(position(starts.at(10)));
      EXPECT_GE(stops.size(), 2u);
      for (Vec3 stop : stops) {
        EXPECT_TRUE(grid.reachable(start, stop)) << "no way to " << stop.x << ", " << stop.z;
      }
    }
  }
  // Where the hero gets out, and where level 3 starts on foot.
  std::vector<Vec3> onFoot;
  for (const auto& p : levels.startingPointsFighter) onFoot.push_back(position(p));
  onFoot.push_back(position(levels.startingPointsCar.at(3)));
  onFoot.push_back(position(levels.startingPointsCarBike.at(3)));
  for (Vec3 p : onFoot) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.z));
    const float floor = groundAt(p).value_or(-99);
    EXPECT_GE(floor, kRoad - kLevel);
    EXPECT_LE(floor, kPavement + kLevel);
    EXPECT_TRUE(solidsAround(Vec3(p.x, floor + 1, p.z), 0.6f).empty());
  }
}

}  // namespace
}  // namespace vigil::test
