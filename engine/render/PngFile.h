#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vigil {

// Writes RGBA pixels, rows from the top, as a PNG file.
class PngFile {
 public:
  // False with *error naming the file when it cannot be written.
  static bool write(const std::filesystem::path& file, int width, int height,
                    const std::vector<uint8_t>& rgba, std::string* error);
};

}  // namespace vigil
