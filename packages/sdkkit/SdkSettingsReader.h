#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "sdkkit/SdkSettings.h"

namespace vigil::sdk {

// Reads the stand-in SDKs' settings file (JSON). Anything wrong (not JSON, an unknown setting,
// a value of the wrong kind or out of range) gives one message naming the file, the setting
// and what was expected, and the defaults.
class SdkSettingsReader {
 public:
  struct Result {
    SdkSettings settings;
    std::string error;  // empty on success
  };

  // `source` names the text in messages.
  static Result parse(std::string_view text, const std::string& source);
  static Result readFile(const std::filesystem::path& file);

  static constexpr size_t maxFileSize = 1 << 20;
};

}  // namespace vigil::sdk
