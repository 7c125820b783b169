// Navigation: building a city's mesh on one thread against all cores, and a crowd of agents
// moved each frame through the engine's components against Detour's crowd update on its own.
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "Ratios.h"
#include "core/Engine.h"
#include "nav/NavCrowd.h"
#include "nav/NavMeshAgent.h"
#include "nav/NavMeshBuilder.h"
#include "nav/NavigationSystem.h"

namespace vigil::bench {
namespace {

constexpr float kBlock = 50.0f;  // from one street's middle to the next
constexpr float kStreet = 12.0f;
constexpr int kAgents = 100;
constexpr int kCrowdFrames = 2000;

void addBox(NavGeometry& g, Vec3 center, Vec3 halfExtents) {
  g.addBox(glm::translate(Mat4(1.0f), center), halfExtents);
}

// A square city of `size` metres: streets on a grid, each block a raised pavement with four
// buildings of assorted heights, and parked cars along the kerbs.
NavGeometry city(float size) {
  NavGeometry g;
  addBox(g, {size / 2, -0.5f, size / 2}, {size / 2, 0.5f, size / 2});
  const int blocks = static_cast<int>(size / kBlock);
  for (int bx = 0; bx < blocks; ++bx) {
    for (int bz = 0; bz < blocks; ++bz) {
      const Vec3 centre((static_cast<float>(bx) + 0.5f) * kBlock, 0,
                        (static_cast<float>(bz) + 0.5f) * kBlock);
      const float half = (kBlock - kStreet) / 2;
      addBox(g, centre + Vec3(0, 0.075f, 0), {half, 0.075f, half});
      for (int q = 0; q < 4; ++q) {
        const float height = 6.0f + static_cast<float>((bx * 7 + bz * 13 + q * 5) % 25);
        const Vec3 offset((q & 1) ? 8.0f : -8.0f, height / 2, (q & 2) ? 8.0f : -8.0f);
        addBox(g, centre + offset, {6.5f, height / 2, 6.5f});
      }
      const float kerb = centre.x - half - 1.5f;
      for (int car = 0; car < 3; ++car) {
        const float z = centre.z - half + 6.0f + 12.0f * static_cast<float>(car);
        if ((bx + bz + car) % 2 == 0) addBox(g, {kerb, 0.75f, z}, {0.9f, 0.75f, 2.2f});
      }
    }
  }
  return g;
}

unsigned allCores() {
  return std::max(1u, std::thread::hardware_concurrency());
}

void buildCity(benchmark::State& state, unsigned threads) {
  const NavGeometry geometry = city(800.0f);
  const NavBuildSettings settings;
  for (auto _ : state) {
    std::string error;
    NavMeshData data = NavMeshBuilder::build(geometry, settings, threads, &error);
    benchmark::DoNotOptimize(data.tiles.data());
  }
  const auto tiles = static_cast<double>(NavMeshBuilder::tileCount(geometry, settings));
  state.counters["tiles"] = tiles;
  state.counters["per_tile"] = benchmark::Counter(
      tiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_NavBuild_OneThread(benchmark::State& state) {
  buildCity(state, 1);
}
BENCHMARK(BM_NavBuild_OneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NavBuild_AllCores(benchmark::State& state) {
  buildCity(state, allCores());
}
BENCHMARK(BM_NavBuild_AllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

// The speed-up of the build from one thread to all of them: unlike the other ratios this one
// is a floor, 70% of perfect scaling.
const RegisterRatio buildSpeedup("nav_build_speedup", "BM_NavBuild_OneThread/real_time",
                                 "BM_NavBuild_AllCores/real_time", 0.7 * allCores());

// A city of 4 x 4 blocks with 100 agents, each crossing it along the streets.
class CrowdWorld {
 public:
  CrowdWorld()
      : folder_(std::filesystem::temp_directory_path() /
                ("vigil-nav-bench-" + std::to_string(getpid()))),
        navigation_(folder_) {
    engine_.addSystem(navigation_);
    navigation_.setGeometrySource([](const Scene&) { return city(4 * kBlock); });
    engine_.registerScene("City", [](Scene& s) {
      for (int i = 0; i < kAgents; ++i) {
        GameObject& walker = s.createObject("Walker");
        const float street = kBlock * static_cast<float>(1 + i % 3);
        walker.transform().setPosition({5.0f + static_cast<float>((i * 37) % 190), 0, street});
        walker.addComponent<NavMeshAgent>().setDestination(
            {kBlock * static_cast<float>(1 + (i + 1) % 3), 0,
             5.0f + static_cast<float>((i * 53) % 190)});
      }
    });
    engine_.loadScene("City");
    // Paths are planned a few per frame; the run starts once every agent is under way.
    for (int i = 0; i < 120; ++i) frame();
  }
  ~CrowdWorld() {
    engine_.removeSystem(navigation_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  CrowdWorld(const CrowdWorld&) = delete;
  CrowdWorld& operator=(const CrowdWorld&) = delete;

  void frame() { engine_.frame(kDt); }
  dtCrowd& detourCrowd() { return navigation_.crowd()->detour(); }
  static constexpr float kDt = 1.0f / 60.0f;

 private:
  std::filesystem::path folder_;
  Engine engine_;
  NavigationSystem navigation_;
};

void BM_Crowd_Components(benchmark::State& state) {
  CrowdWorld world;
  for (auto _ : state) world.frame();
}
BENCHMARK(BM_Crowd_Components)->Iterations(kCrowdFrames)->Unit(benchmark::kMicrosecond);

// The same crowd stepped by Detour alone: no engine frame, no agents read back into objects.
void BM_Crowd_DetourOnly(benchmark::State& state) {
  CrowdWorld world;
  dtCrowd& crowd = world.detourCrowd();
  for (auto _ : state) crowd.update(CrowdWorld::kDt, nullptr);
}
BENCHMARK(BM_Crowd_DetourOnly)->Iterations(kCrowdFrames)->Unit(benchmark::kMicrosecond);

// Benchmarks with a fixed count of iterations carry it in their names.
const std::string kCrowdRun = "/iterations:" + std::to_string(kCrowdFrames);
const RegisterRatio crowd("nav_crowd", "BM_Crowd_Components" + kCrowdRun,
                          "BM_Crowd_DetourOnly" + kCrowdRun, 1.2);

}  // namespace
}  // namespace vigil::bench
