#pragma once

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameFlag.h"

namespace vigil {

// Reads vigil's flags and those the game adds. A bad flag or value yields one message naming it
// and what was expected.
class CommandLine {
 public:
  struct Result {
    AppOptions options;
    std::string error;  // empty on success
  };
  static Result parse(const std::vector<std::string>& args,
                      const std::vector<GameFlag>& gameFlags = {});
  static std::string usage(const std::vector<GameFlag>& gameFlags = {});
};

}  // namespace vigil
