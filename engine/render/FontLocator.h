#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vigil {

// Finds the UI font files at run time in the system's data folders ($XDG_DATA_DIRS, by default
// /usr/local/share and /usr/share), where the fonts-dejavu-core package puts them.
class FontLocator {
 public:
  // The file's path, or nothing with *error naming the file and every folder looked in.
  static std::optional<std::filesystem::path> find(const std::string& file, std::string* error);
};

}  // namespace vigil
