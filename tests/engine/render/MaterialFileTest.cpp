/*
 * Writes material files as JSON into a temporary folder and reads them back through an
 * AssetLibrary, checking both good settings and the reports for bad ones. A failed lookup returns
 * null and leaves a short summary in the error string, while the log holds the details.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "core/Log.h"
#include "render/MaterialFile.h"
#include "scene_io/AssetLibrary.h"

namespace vigil {
namespace {

class MaterialFileTest : public testing::Test {
 protected:
  // Ties the library's material lookups to the temporary folder, so it must run before the first
  // find.
  void SetUp() override { MaterialFile::install(assets, dir.path()); }
  void write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a find reads it.
    std::ofstream(dir.path() / (name + ".json")) << text;
  }
  std::shared_ptr<const Material> find(const std::string& name) {
    // Clearing first keeps the message of an earlier lookup from passing for this one's.
    error.clear();
    return assets.find<Material>(name, error);
  }

  test::TempDir dir;
  AssetLibrary assets;
  LogCapture log;
  std::string error;
};

TEST_F(MaterialFileTest, ReadsEverySetting) {
  write("brick", R"({"color": [0.8, 0.3, 0.2], "pattern": "bricks", "patternScale": [0.5, 2],
                     "emission": [0.1, 0.2, 0.3], "transparent": true, "smoothness": 0.6})");
  const auto m = find("brick");
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->name(), "brick");
  // Three numbers are enough for a colour; alpha then becomes 1.
  EXPECT_EQ(m->color, (Color{0.8f, 0.3f, 0.2f, 1}));
  EXPECT_EQ(m->pattern, TexturePattern::Bricks);
  EXPECT_EQ(m->patternScale, Vec2(0.5f, 2));
  EXPECT_EQ(m->emission, (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_TRUE(m->transparent);
  EXPECT_FLOAT_EQ(m->smoothness, 0.6f);
  // Every setting may be left out.
  write("plain", "{}");
  ASSERT_TRUE(find("plain"));
  EXPECT_EQ(find("plain")->color, Material().color);
}

// Each broken file yields no material, and the log names the file, the setting and what was
// wrong with it.
TEST_F(MaterialFileTest, ReportsEachProblemWithFileAndSetting) {
  struct Case {
    const char* text;
    const char* logged;
  };
  const Case cases[] = {
      {R"([1, 2])", "a material file holds one object of settings, got"},
      {R"({"color": "red"})", "color: expects a colour"},
      {R"({"pattern": "marble"})", "pattern: expects one of none, checker, stripes"},
      {R"({"smoothness": 2})", "smoothness: expects a number from 0 to 1, got the number 2"},
      {R"({"colour": [1, 1, 1]})", "colour: not a material setting"},
      {R"({"color": [1, 1, 1],})", ":1:"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string name = "m" + std::to_string(n++);
    write(name, c.text);
    // Cleared for each case, so a message left by the case before cannot satisfy the checks below.
    log.clear();
    EXPECT_FALSE(find(name));
    EXPECT_NE(error.find("material '" + name + "' has errors"), std::string::npos) << error;
    EXPECT_TRUE(log.contains(LogLevel::Error, (dir.path() / (name + ".json")).string()));
    EXPECT_TRUE(log.contains(LogLevel::Error, c.logged)) << testing::PrintToString(log.texts());
  }
}

TEST_F(MaterialFileTest, NamesOnlyFilesInsideTheFolder) {
  EXPECT_FALSE(find("missing"));
  EXPECT_NE(error.find("no material named 'missing'"), std::string::npos) << error;
  // These are turned down as names, with a different message from the one for a well-formed name
  // that has no file.
  for (const char* name : {"../secret", ".hidden", ""}) {
    EXPECT_FALSE(find(name));
    EXPECT_NE(error.find("is not a material name"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace vigil
