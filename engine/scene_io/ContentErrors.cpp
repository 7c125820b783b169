/*
 * Builds error lines that start with the file's name, logs them at once and counts them.
 */
#include "scene_io/ContentErrors.h"

#include "core/Log.h"

namespace vigil {

void ContentErrors::add(std::string_view objectPath, std::string_view field,
                        std::string_view problem) {
  std::string text = file_;
  for (const std::string_view part : {objectPath, field, problem}) {
    // An empty part goes with its separator: "a.json" with no object and field "x" gives "a.json:
    // x: problem".
    if (part.empty()) continue;
    text += ": ";
    text += part;
  }
  Log::error(text);
  ++count_;
}

void ContentErrors::addAt(size_t line, size_t column, std::string_view problem) {
  Log::error(file_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
             std::string(problem));
  ++count_;
}

}  // namespace vigil
