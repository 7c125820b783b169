#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vigil {

// The errors of one content file. Each is logged the moment it is found, as
// "FILE: OBJECT PATH: FIELD: problem" (or "FILE:LINE:COLUMN: problem" for text that is not
// JSON), and counted, so a loader can tell whether the file was usable.
class ContentErrors {
 public:
  explicit ContentErrors(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  // Either part may be empty when the problem has no object or no field.
  void add(std::string_view objectPath, std::string_view field, std::string_view problem);
  void addAt(size_t line, size_t column, std::string_view problem);
  size_t count() const { return count_; }

 private:
  std::string file_;
  size_t count_ = 0;
};

}  // namespace vigil
