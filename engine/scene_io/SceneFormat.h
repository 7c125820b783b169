#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vigil {

class ContentErrors;

// The vocabulary of scene and prefab files (docs/architecture.md shows the format).
struct SceneFormat {
  // A scene file's key of its root objects, a prefab file's key of its one root object.
  static constexpr const char* sceneRoots = "objects";
  static constexpr const char* prefabRoot = "object";
  // Objects, nested inside one another no deeper than this in one file.
  static constexpr int maxDepth = 64;

  // A component entry names its class and may switch the component off; every other key is a
  // field. Component classes cannot declare fields of these names.
  static constexpr const char* componentClass = "class";
  static constexpr const char* componentEnabled = "enabled";
  static bool isComponentKey(std::string_view key) {
    return key == componentClass || key == componentEnabled;
  }

  // The document, or nullopt after reporting where the text stops being JSON.
  static std::optional<nlohmann::json> parse(std::string_view text, ContentErrors& errors);
  // The same for a file, which may also be unreadable.
  static std::optional<nlohmann::json> load(const std::filesystem::path& file,
                                            ContentErrors& errors);
  // The root entries of a scene document (a prefab document's one root), reporting a document
  // of another shape; empty when there is nothing to build.
  static std::vector<const nlohmann::json*> roots(const nlohmann::json& document, bool prefab,
                                                  ContentErrors& errors);
  // A short rendering of a value for messages.
  static std::string describe(const nlohmann::json& value);
};

}  // namespace vigil
