#include "core/TypeOf.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vigil {

std::string demangledClassName(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> raw(
      abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && raw ? raw.get() : info.name();
  // Scene files and messages use the bare class name.
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace vigil
