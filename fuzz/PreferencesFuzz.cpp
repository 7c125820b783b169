// Feeds arbitrary bytes to the preference store as its file: opening, reading, saving and
// reopening must never crash, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/Log.h"
#include "prefs/Preferences.h"

namespace {

// A folder of its own for the whole run, emptied before every input and removed at exit.
class FuzzDir {
 public:
  FuzzDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vigil-fuzz-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~FuzzDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FuzzDir(const FuzzDir&) = delete;
  FuzzDir& operator=(const FuzzDir&) = delete;

  // Damaged inputs are moved aside; without emptying, a long run would fill the disk.
  const std::filesystem::path& fresh() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ignored)) {
      std::filesystem::remove_all(entry.path(), ignored);
    }
    return path_;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const FuzzDir dir;
  vigil::Log::setConsoleEnabled(false);

  const std::filesystem::path file = dir.fresh() / "progress.db";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    vigil::Preferences prefs(file);
    prefs.getInt("coins");
    prefs.getFloat("volume");
    prefs.getString("name");
    prefs.setInt("coins", 7);
    prefs.save();
  }
  vigil::Preferences reopened(file);
  reopened.getInt("coins");
  return 0;
}
