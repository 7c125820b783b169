// Feeds arbitrary bytes to the ad and analytics SDKs' settings reader: it must give settings or
// one message, never crash, and a message must always name the source.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sdkkit/SdkSettingsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = vigil::sdk::SdkSettingsReader::parse(text, "ads.json");
  if (!result.error.empty() && result.error.rfind("ads.json", 0) != 0) std::abort();
  const auto& f = result.settings.mediation.rewarded;
  if (f.fillRate < 0 || f.fillRate > 1) std::abort();
  return 0;
}
