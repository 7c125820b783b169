/*
 * One table pairs each status with its text, and both lookups search it: toString by value,
 * dependencyStatusNamed by exact, case-sensitive name. The settings reader also lists it in its
 * error message.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace vigil::sdk {

// What the event log's dependency check finds on the device.
enum class DependencyStatus { Available, Missing, Outdated, Disabled, Updating, Invalid };

// A new status needs a row here and a larger array size.
inline constexpr std::array<std::pair<std::string_view, DependencyStatus>, 6> dependencyStatusNames{
    {
        {"Available", DependencyStatus::Available},
        {"Missing", DependencyStatus::Missing},
        {"Outdated", DependencyStatus::Outdated},
        {"Disabled", DependencyStatus::Disabled},
        {"Updating", DependencyStatus::Updating},
        {"Invalid", DependencyStatus::Invalid},
    }};

inline std::string_view toString(DependencyStatus status) {
  for (const auto& [name, value] : dependencyStatusNames) {
    if (value == status) return name;
  }
  // Reached only by a value that has no row.
  return "Invalid";
}

inline std::optional<DependencyStatus> dependencyStatusNamed(std::string_view name) {
  for (const auto& [text, value] : dependencyStatusNames) {
    if (text == name) return value;
  }
  return std::nullopt;
}

}  // namespace vigil::sdk
