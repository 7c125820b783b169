#pragma once

#include <string>
#include <variant>

namespace vigil {

// The argument a method called by name may take: none, or one bool, int, float or string. Button
// bindings, delayed calls and animation events all call through this.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string>;

enum class ArgKind { None, Bool, Int, Float, String };

const char* toString(ArgKind kind);
ArgKind kindOf(const MethodArg& arg);

}  // namespace vigil
