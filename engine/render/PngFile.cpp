/*
 * Checks that the buffer matches the stated size, then hands it to stb_image_write as a
 * four-channel image.
 */
#include "render/PngFile.h"

#include <stb_image_write.h>

namespace vigil {

bool PngFile::write(const std::filesystem::path& file, int width, int height,
                    const std::vector<uint8_t>& rgba, std::string* error) {
  // The encoder is not told the buffer's length, so a short one must stop here.
  const bool sized = width > 0 && height > 0 &&
                     rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (sized && stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) != 0) {
    return true;
  }
  if (error) *error = "cannot write the screenshot " + file.string();
  return false;
}

}  // namespace vigil
