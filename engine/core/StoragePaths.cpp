#include "core/StoragePaths.h"

#include <cstdlib>
#include <system_error>

namespace vigil {
namespace {

// The XDG base directory rules: a variable counts only when it holds an absolute path;
// otherwise the folder under the home directory is used.
std::filesystem::path baseDir(const char* variable, const std::filesystem::path& homeFallback) {
  const char* value = std::getenv(variable);
  if (value && *value) {
    std::filesystem::path path(value);
    if (path.is_absolute()) return path;
  }
  return homeFallback;
}

std::filesystem::path homeDir() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  // Without a home the files still have to go somewhere the user can find them.
  std::error_code ignored;
  return std::filesystem::current_path(ignored);
}

}  // namespace

StoragePaths StoragePaths::fromEnvironment() {
  const std::filesystem::path home = homeDir();
  return {baseDir("XDG_DATA_HOME", home / ".local" / "share") / "vigil",
          baseDir("XDG_CONFIG_HOME", home / ".config") / "vigil",
          baseDir("XDG_STATE_HOME", home / ".local" / "state") / "vigil"};
}

StoragePaths StoragePaths::underDir(const std::filesystem::path& dir) {
  return {dir / "data", dir / "config", dir / "state"};
}

bool StoragePaths::createAll(std::string* error) const {
  for (const auto& [name, path] :
       {std::pair{"data", &data}, std::pair{"config", &config}, std::pair{"state", &state}}) {
    std::error_code failure;
    std::filesystem::create_directories(*path, failure);
    if (failure) {
      if (error) {
        *error = std::string("cannot create the ") + name + " folder " + path->string() + ": " +
                 failure.message();
      }
      return false;
    }
  }
  return true;
}

}  // namespace vigil
