#pragma once

#include <functional>
#include <string>

namespace vigil {

// A flag the game adds to vigil's command line. `value` names the flag's value in the usage
// text ("MODE:LEVEL"); a flag without one is a switch. `take` gets the value (empty for a
// switch) and returns what a value must look like when it cannot use this one, or "" when it
// took it; the command line then fails with the same one-line message as for its own flags.
struct GameFlag {
  std::string name;  // with its dashes: "--level"
  std::string value;
  std::string help;  // one line
  std::function<std::string(const std::string& value)> take;
};

}  // namespace vigil
