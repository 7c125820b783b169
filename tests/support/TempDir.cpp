/*
 * Creates a uniquely named folder and removes it with its contents on destruction.
 */
#include "TempDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace vigil::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vigil-test-XXXXXX").string();
  // mkdtemp fills in the X's within the string itself; if it fails, path_ stays empty and nothing
  // is removed later.
  if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace vigil::test
