#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "scene_io/SceneBuilder.h"

namespace vigil {

class Asset;
class Prefab;

// The asset library's loader of prefabs: builds FOLDER/NAME.json into the engine's limbo scene
// as the template of prefab NAME. A prefab may refer to itself through an asset field (a
// spawner of its own kind), but may not contain a copy of itself.
class PrefabLoader {
 public:
  PrefabLoader(const BuildContext& context, std::filesystem::path folder)
      : context_(context), folder_(std::move(folder)) {}

  std::shared_ptr<const Asset> load(const std::string& name, std::string& error);
  // Errors found in every prefab file loaded so far.
  size_t errorCount() const { return errorCount_; }

 private:
  BuildContext context_;
  std::filesystem::path folder_;
  // Prefabs whose files are being built, handed out to references from inside themselves.
  std::map<std::string, std::shared_ptr<Prefab>, std::less<>> loading_;
  size_t errorCount_ = 0;
};

}  // namespace vigil
