#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioClip.h"

namespace vigil {

class AssetLibrary;

// The game's sounds, made by code: "click", "swing", "hit", "fall", "death", "carEngine" and
// "siren" (both loops) and "music" (a loop of eight bars).
class SoundBank {
 public:
  static std::vector<std::string> names();
  // Null for a name the bank does not have.
  static std::shared_ptr<const AudioClip> make(std::string_view name);
  // Lets content name the bank's sounds as "audio" assets, each made the first time it is
  // asked for.
  static void install(AssetLibrary& assets);
};

}  // namespace vigil
