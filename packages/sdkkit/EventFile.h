#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace vigil::sdk {

// The file an analytics stand-in sends its events to: one JSON object a line, appended and
// flushed as each event comes, so a run that ends abruptly keeps every event sent before.
class EventFile {
 public:
  explicit EventFile(std::filesystem::path path) : path_(std::move(path)) {}

  // The first failure to write is logged; later ones are not, to keep the log readable.
  void append(const std::string& jsonLine);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::ofstream out_;
  bool failed_ = false;
};

}  // namespace vigil::sdk
