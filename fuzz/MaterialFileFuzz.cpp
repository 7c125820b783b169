// Feeds arbitrary bytes to the material reader as a material file: whatever they hold, reading
// reports errors or yields a material whose settings are in range, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/Log.h"
#include "render/MaterialFile.h"
#include "scene_io/ContentErrors.h"
#include "scene_io/SceneFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vigil;
  Log::setConsoleEnabled(false);
  ContentErrors errors("fuzz.json");
  const auto document =
      SceneFormat::parse(std::string_view(reinterpret_cast<const char*>(data), size), errors);
  if (!document) return 0;
  const auto material = MaterialFile::read(*document, errors);
  if (material && (errors.count() > 0 || material->smoothness < 0 || material->smoothness > 1)) {
    std::abort();
  }
  return 0;
}
