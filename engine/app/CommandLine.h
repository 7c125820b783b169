#pragma once

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace vigil {

// Reads vigil's flags. A bad flag or value yields one message naming it and what was expected.
class CommandLine {
 public:
  struct Result {
    AppOptions options;
    std::string error;  // empty on success
  };
  static Result parse(const std::vector<std::string>& args);
  static std::string usage();
};

}  // namespace vigil
