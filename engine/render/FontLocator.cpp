/*
 * Searches each data folder in order and returns the first match, remembering the misses for the
 * error text.
 */
#include "render/FontLocator.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace vigil {

std::optional<std::filesystem::path> FontLocator::find(const std::string& file,
                                                       std::string* error) {
  const char* env = std::getenv("XDG_DATA_DIRS");
  // A variable that is set but empty counts as unset.
  const std::string dirs = env && *env ? env : "/usr/local/share:/usr/share";
  std::vector<std::filesystem::path> looked;
  std::stringstream in(dirs);
  for (std::string dir; std::getline(in, dir, ':');) {
    if (dir.empty()) continue;
    const std::filesystem::path folder = std::filesystem::path(dir) / "fonts/truetype/dejavu";
    // With an error code the check does not throw on a file system error; such a folder simply
    // counts as a miss.
    std::error_code ec;
    if (std::filesystem::is_regular_file(folder / file, ec)) return folder / file;
    looked.push_back(folder);
  }
  if (error) {
    std::string where;
    for (const auto& f : looked) where += (where.empty() ? "" : ", ") + f.string();
    *error = "the UI font " + file + " is missing (looked in " + where +
             "); install the fonts-dejavu-core package";
  }
  return std::nullopt;
}

}  // namespace vigil
