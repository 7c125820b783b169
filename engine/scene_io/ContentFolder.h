#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scene_io/AssetLibrary.h"
#include "scene_io/ComponentRegistry.h"
#include "scene_io/PrefabLoader.h"
#include "scene_io/SceneBuilder.h"
#include "scene_io/SceneFileLoader.h"

namespace vigil {

class Engine;

// A folder of content: scenes/NAME.json are scenes, prefabs/NAME.json prefab templates. It
// owns the asset library its files resolve names with (prefabs load from the folder on first
// use; other modules add their kinds) and registers its scenes with the engine.
class ContentFolder : public std::enable_shared_from_this<ContentFolder> {
 public:
  static std::shared_ptr<ContentFolder> open(
      std::filesystem::path dir, Engine& engine,
      const ComponentRegistry& components = ComponentRegistry::global());

  // The game's content: $VIGIL_CONTENT_DIR if set, else content/ beside the executable if it
  // is there, else the source tree's content/ (which development builds run from).
  static std::filesystem::path locate();

  AssetLibrary& assets() { return assets_; }
  // Names of the scene and prefab files, sorted.
  std::vector<std::string> sceneNames() const;
  std::vector<std::string> prefabNames() const;

  std::unique_ptr<SceneFileLoader> sceneLoader(const std::string& name);
  // Makes every scene file loadable by name (engine.loadScene("Level1")). The engine's
  // registrations keep the folder alive.
  void registerScenes();

  struct Report {
    size_t scenes = 0;
    size_t prefabs = 0;
    size_t errors = 0;
  };
  // Loads every prefab and builds every scene into a scene that never runs, logging each error.
  Report check();

 private:
  ContentFolder(std::filesystem::path dir, Engine& engine, const ComponentRegistry& components);
  std::vector<std::string> stems(const char* folder) const;

  std::filesystem::path dir_;
  AssetLibrary assets_;
  BuildContext context_;
  PrefabLoader prefabs_;
};

}  // namespace vigil
