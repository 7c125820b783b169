// Loading a scene file against parsing the same text with nlohmann-json alone: what the loader
// adds on top of the parse is making the objects, their components and fields, and references.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Ratios.h"
#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "scene_io/AssetLibrary.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/SceneFileLoader.h"

namespace vigil::bench {
namespace {

constexpr int kRoots = 1000;
constexpr int kChildren = 19;  // 1000 roots of 20 objects: 20,000 objects

enum class Team { Red, Blue };

class Body : public Component {
 public:
  float mass = 1;
  bool kinematic = false;
  Vec3 velocity{0, 0, 0};
  static void reflect(ClassBuilder& c) {
    // The strings are the JSON keys that appendObject writes; a key renamed here must be renamed
    // there too.
    c.field("mass", &Body::mass)
        .field("kinematic", &Body::kinematic)
        .field("velocity", &Body::velocity);
  }
};

class Health : public Component {
 public:
  int hp = 100;
  std::string title;
  Team team = Team::Red;
  static void reflect(ClassBuilder& c) {
    // The enum is given by name in the file, so the text "Blue" stands for Team::Blue.
    c.field("hp", &Health::hp)
        .field("title", &Health::title)
        .field("team", &Health::team, {{"Red", Team::Red}, {"Blue", Team::Blue}});
  }
};

class Link : public Component {
 public:
  Ref<GameObject> target;
  std::vector<int> codes;
  static void reflect(ClassBuilder& c) {
    c.field("target", &Link::target).field("codes", &Link::codes);
  }
};

// An object entry without its closing brace, so children may follow.
void appendObject(std::string& out, const std::string& name, int i, const std::string& target) {
  // Keeps the numbers within 0 to 96 however large i is: the largest, 999 + 18 = 1017, gives 47,
  // which becomes the position, the rotation, hp and part of the title.
  const std::string n = std::to_string(i % 97);
  for (const std::string& part :
       {std::string(R"({"name": ")"), name, std::string(R"(", "tag": "Enemy", "position": [)"), n,
        std::string(", 0.5, -"), n, std::string(R"(], "rotation": [0, )"), n,
        std::string(R"(, 0], "components": [{"class": "Body", "mass": 2.5, "velocity": [1, 0, )"),
        n, std::string(R"(]}, {"class": "Health", "hp": )"), n,
        std::string(R"(, "title": "grunt )"), n,
        std::string(R"(", "team": "Blue"}, {"class": "Link", "target": ")"), target,
        std::string(R"(", "codes": [1, 2, 3]}])")}) {
    out += part;
  }
}

// "r12": built by appending, since GCC 12 warns falsely about "r" + std::to_string(12).
std::string named(char prefix, int i) {
  std::string name(1, prefix);
  name += std::to_string(i);
  return name;
}

// Built on the first call and kept, so both benchmarks read the very same text.
const std::string& sceneText() {
  static const std::string text = [] {
    std::string out = R"({"objects": [)";
    for (int r = 0; r < kRoots; ++r) {
      const std::string root = named('r', r);
      out += r ? ",\n" : "\n";
      // Each root links to the next and r999 wraps round to r0. All but the last therefore name an
      // object that comes later in the text, which makes the loader resolve forward references.
      appendObject(out, root, r, named('r', (r + 1) % kRoots));
      out += R"(, "children": [)";
      for (int c = 0; c < kChildren; ++c) {
        if (c) out += ", ";
        // Child names c0 to c18 repeat under every root, so links point only at root names, which
        // are unique.
        appendObject(out, named('c', c), r + c, root);
        out += "}";
      }
      out += "]}";
    }
    out += "\n]}";
    return out;
  }();
  return text;
}

void BM_SceneLoad_File(benchmark::State& state) {
  Log::setConsoleEnabled(false);
  Engine engine;
  ComponentRegistry components;
  components.add<Body>("Body");
  components.add<Health>("Health");
  components.add<Link>("Link");
  AssetLibrary assets;
  const BuildContext context{engine, components, assets};
  for (auto _ : state) {
    auto scene = std::make_unique<Scene>(engine, "bench");
    SceneFileLoader loader(context, "bench.json", sceneText());
    // Loading goes in steps, and the loop ends only once advance returns 1 or more. A failed load
    // has to reach that as well, since failed() is tested afterwards.
    while (loader.advance(*scene) < 1) {
    }
    // Expects 1000 * 20 = 20,000 objects, so a load that stops early is reported and not taken for
    // a fast one.
    if (loader.failed() || scene->objectCount() != kRoots * (kChildren + 1)) {
      state.SkipWithError("the scene did not load");
    }
    // Destroying the scene is not part of loading, so it is kept out of the measured time.
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SceneLoad_File)->Unit(benchmark::kMillisecond);

void BM_SceneLoad_JsonParse(benchmark::State& state) {
  for (auto _ : state) {
    auto document = nlohmann::json::parse(sceneText());
    // Keeps the compiler from dropping a parse whose result is not used.
    benchmark::DoNotOptimize(document);
  }
}
BENCHMARK(BM_SceneLoad_JsonParse)->Unit(benchmark::kMillisecond);

// Load time over parse time: 600 ms against 200 ms gives exactly the target of 3.
const RegisterRatio sceneLoad("scene_load_20k_objects", "BM_SceneLoad_File",
                              "BM_SceneLoad_JsonParse", 3.0);

}  // namespace
}  // namespace vigil::bench
