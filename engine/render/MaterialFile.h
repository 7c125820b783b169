#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "render/Material.h"

namespace vigil {

class AssetLibrary;
class ContentErrors;

// Material files: materials/NAME.json in the content folder, an object of the material's
// settings, each optional:
//   {"color": [0.8, 0.3, 0.2], "pattern": "bricks", "patternScale": [0.5, 0.5],
//    "emission": [0, 0, 0], "transparent": false, "smoothness": 0.2}
class MaterialFile {
 public:
  // The material a document describes; null after reporting each problem to `errors`.
  static std::shared_ptr<Material> read(const nlohmann::json& document, ContentErrors& errors);
  // Lets content name the folder's files as "material" assets, each read when first asked for.
  static void install(AssetLibrary& assets, const std::filesystem::path& folder);
};

}  // namespace vigil
