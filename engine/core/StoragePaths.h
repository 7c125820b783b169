#pragma once

#include <filesystem>
#include <string>

namespace vigil {

// Where the program keeps its files: saved progress under `data`, settings under `config`, the
// log and event files under `state`.
struct StoragePaths {
  std::filesystem::path data;
  std::filesystem::path config;
  std::filesystem::path state;

  // The XDG base directories of the user, each with a "vigil" folder.
  static StoragePaths fromEnvironment();
  // All three folders inside one directory, so that a run can be kept away from the user's files.
  static StoragePaths underDir(const std::filesystem::path& dir);

  // Creates the folders that do not exist yet. On failure names the folder and the reason in
  // *error (when given) and returns false.
  bool createAll(std::string* error) const;
};

}  // namespace vigil
