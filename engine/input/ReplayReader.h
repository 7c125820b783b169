#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "input/Replay.h"

namespace vigil {

// Reads what ReplayWriter wrote. Anything else (another file, another format version, a damaged
// or cut-short recording) yields one message "SOURCE:LINE: what is wrong" and no replay.
class ReplayReader {
 public:
  struct Result {
    Replay replay;
    std::string error;  // empty on success
  };
  static Result parse(std::string_view text, const std::string& source);
  static Result load(const std::filesystem::path& path);
};

}  // namespace vigil
