// Feeds arbitrary bytes to the scene loader as a scene file and as a prefab file: whatever they
// hold, loading reports errors and never crashes. Components with every kind of field and a
// valid prefab give inputs something real to reach.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "scene_io/ContentFolder.h"
#include "scene_io/Prefab.h"
#include "scene_io/SceneFileLoader.h"

namespace {

using namespace vigil;

enum class Mode { Walk, Run };

class Mover : public Component {
 public:
  int count = 0;
  float speed = 1;
  bool flag = false;
  std::string label;
  Vec2 size{0, 0};
  Vec3 offset{0, 0, 0};
  Color tint;
  Quat facing{1, 0, 0, 0};
  Mode mode = Mode::Walk;
  std::vector<float> weights;
  std::vector<std::vector<int>> grid;

  static void reflect(ClassBuilder& c) {
    c.field("count", &Mover::count)
        .field("speed", &Mover::speed)
        .field("flag", &Mover::flag)
        .field("label", &Mover::label)
        .field("size", &Mover::size)
        .field("offset", &Mover::offset)
        .field("tint", &Mover::tint)
        .field("facing", &Mover::facing)
        .field("mode", &Mover::mode, {{"Walk", Mode::Walk}, {"Run", Mode::Run}})
        .field("weights", &Mover::weights)
        .field("grid", &Mover::grid);
  }
};

class Linker : public Component {
 public:
  Ref<GameObject> target;
  Ref<Mover> mover;
  Ref<Component> any;
  std::vector<Ref<GameObject>> path;
  std::vector<std::vector<Ref<Mover>>> movers;
  AssetRef<Prefab> spawn;

  static void reflect(ClassBuilder& c) {
    c.field("target", &Linker::target)
        .field("mover", &Linker::mover)
        .field("any", &Linker::any)
        .field("path", &Linker::path)
        .field("movers", &Linker::movers)
        .field("spawn", &Linker::spawn);
  }
};

// The engine, the classes and a content folder with one good prefab, made once for the run.
struct World {
  World() {
    Log::setConsoleEnabled(false);
    components.add<Mover>("Mover");
    components.add<Linker>("Linker");
    std::string pattern = (std::filesystem::temp_directory_path() / "vigil-fuzz-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) dir = made;
    std::filesystem::create_directories(dir / "prefabs");
    std::ofstream(dir / "prefabs" / "Crate.json") << R"({"object": {"name": "Crate",
      "components": [{"class": "Mover", "count": 2}, {"class": "Linker", "target": "Crate/Lid"}],
      "children": [{"name": "Lid", "components": [{"class": "Mover"}]}]}})";
  }
  ~World() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine engine;
  ComponentRegistry components;
  std::filesystem::path dir;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  const std::string text(reinterpret_cast<const char*>(data), size);
  {
    // A fresh folder each time, so the input's prefab file is read anew.
    const auto folder = ContentFolder::open(world.dir, world.engine, world.components);
    {
      Scene scene(world.engine, "fuzz");
      SceneFileLoader loader(BuildContext{world.engine, world.components, folder->assets()},
                             "fuzz.json", text, 7);
      while (loader.advance(scene) < 1) {
      }
    }
    std::ofstream(world.dir / "prefabs" / "Input.json", std::ios::binary) << text;
    std::string unused;
    if (const auto prefab = folder->assets().find<Prefab>("Input", unused); prefab) {
      world.engine.instantiate(*prefab->root());
    }
  }
  // Ends the frame: instances and the folder's templates are destroyed.
  for (size_t i = 0; i < world.engine.activeScene().rootCount(); ++i) {
    world.engine.destroy(world.engine.activeScene().root(i));
  }
  world.engine.frame(1.0 / 60.0);
  return 0;
}
