// Feeds arbitrary bytes to the replay reader: it must never crash, and whatever it accepts must
// write back to a text it reads again to the same replay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/ReplayReader.h"
#include "input/ReplayWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vigil::ReplayReader::Result read = vigil::ReplayReader::parse(text, "fuzz");
  if (!read.error.empty()) return 0;
  const std::string written = vigil::ReplayWriter::toText(read.replay);
  const vigil::ReplayReader::Result again = vigil::ReplayReader::parse(written, "rewritten");
  if (!again.error.empty() || !(again.replay == read.replay)) std::abort();
  return 0;
}
