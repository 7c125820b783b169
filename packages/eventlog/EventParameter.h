#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace vigil::eventlog {

// One typed parameter of a logged event.
struct EventParameter {
  std::string name;
  std::variant<std::string, double, int64_t> value;
};

}  // namespace vigil::eventlog
