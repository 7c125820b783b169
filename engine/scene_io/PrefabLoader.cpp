/*
 * Checks the name, parses the file and runs a SceneBuilder to its end within one call, then gives
 * the first root to the Prefab. After any error the built roots are destroyed and the result is
 * null with a message.
 */
#include "scene_io/PrefabLoader.h"

#include <limits>

#include "core/Engine.h"
#include "scene_io/ContentErrors.h"
#include "scene_io/Prefab.h"
#include "scene_io/SceneFormat.h"

namespace vigil {

std::shared_ptr<const Asset> PrefabLoader::load(const std::string& name, std::string& error) {
  if (const auto it = loading_.find(name); it != loading_.end()) return it->second;
  // A name is a file's stem, never a way out of the folder.
  if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string::npos) {
    error = "'" + name + "' is not a prefab name";
    return nullptr;
  }
  const std::filesystem::path file = folder_ / (name + ".json");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no prefab named '" + name + "' (no file " + file.string() + ")";
    return nullptr;
  }
  ContentErrors errors(file.string());
  const auto document = SceneFormat::load(file, errors);
  std::vector<const nlohmann::json*> roots;
  if (document) roots = SceneFormat::roots(*document, true, errors);

  auto prefab = std::make_shared<Prefab>(name);
  // Registered before building, so a field naming this prefab gets this object instead of starting
  // the same load again. Its root stays null until setRoot, which is how SceneBuilder::instantiate
  // recognises a copy of itself.
  loading_.emplace(name, prefab);
  SceneBuilder builder(context_, errors, context_.engine.limbo());
  builder.begin(roots);
  while (!builder.step(std::numeric_limits<size_t>::max())) {
  }
  loading_.erase(name);

  errorCount_ += errors.count();
  // A file that yields no root fails too, even with no error counted.
  if (errors.count() > 0 || builder.roots().empty()) {
    for (GameObject* root : builder.roots()) context_.engine.destroy(*root);
    error = "prefab '" + name + "' has errors (" + file.string() + ")";
    return nullptr;
  }
  prefab->setRoot(*builder.roots().front(), builder.built());
  return prefab;
}

}  // namespace vigil
