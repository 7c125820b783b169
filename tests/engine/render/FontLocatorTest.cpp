/*
 * Checks the search for the UI font, first with the font absent and then with it present in the
 * second of two temporary data folders.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TempDir.h"
#include "render/FontLocator.h"

namespace vigil {
namespace {

TEST(FontLocator, FindsTheFontInTheDataFoldersOrNamesWhatIsMissing) {
  test::TempDir first, second;
  // Replacing the variable keeps a font installed on the machine from being found.
  setenv("XDG_DATA_DIRS", (first.path().string() + ":" + second.path().string()).c_str(), 1);
  std::string error;
  EXPECT_FALSE(FontLocator::find("DejaVuSans.ttf", &error));
  EXPECT_EQ(error, "the UI font DejaVuSans.ttf is missing (looked in " +
                       (first.path() / "fonts/truetype/dejavu").string() + ", " +
                       (second.path() / "fonts/truetype/dejavu").string() +
                       "); install the fonts-dejavu-core package");

  const auto folder = second.path() / "fonts/truetype/dejavu";
  std::filesystem::create_directories(folder);
  // The content is no real font, so the search goes by the file's presence alone.
  std::ofstream(folder / "DejaVuSans.ttf") << "font";
  EXPECT_EQ(FontLocator::find("DejaVuSans.ttf", &error), folder / "DejaVuSans.ttf");
}

}  // namespace
}  // namespace vigil
