#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/SceneLoader.h"
#include "scene_io/ContentErrors.h"
#include "scene_io/SceneBuilder.h"

namespace vigil {

// Loads a scene file over several advances: the first reads and parses it, each later one
// builds the next `objectsPerStep` objects, the last resolves references. A file with any error
// is reported in full and then fails, so the engine keeps the scene it has.
class SceneFileLoader : public SceneLoader {
 public:
  static constexpr size_t defaultObjectsPerStep = 1000;

  SceneFileLoader(const BuildContext& context, std::filesystem::path file,
                  size_t objectsPerStep = defaultObjectsPerStep);
  // A file already in memory; `label` names it in messages.
  SceneFileLoader(const BuildContext& context, std::string label, std::string text,
                  size_t objectsPerStep = defaultObjectsPerStep);

  float advance(Scene& scene) override;
  bool failed() const override { return done_ && errors_.count() > 0; }
  size_t errorCount() const { return errors_.count(); }

 private:
  BuildContext context_;
  std::filesystem::path file_;
  std::optional<std::string> text_;
  size_t objectsPerStep_;
  ContentErrors errors_;
  nlohmann::json document_;
  std::unique_ptr<SceneBuilder> builder_;
  bool done_ = false;
};

}  // namespace vigil
