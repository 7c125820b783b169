/*
 * Checks that the data, config and state folders are derived from environment variables and can be
 * created on disk. The fixture saves the four variables before a test and restores them after it,
 * because setenv changes the whole process and would leak into later tests. The first two tests
 * set or clear the variables and then call fromEnvironment(); the third works in a temporary
 * folder and leaves the environment alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/StoragePaths.h"

namespace vigil {
namespace {

// SetUp and TearDown pair saved_[i] with kVariables[i], so both must walk this array in the same
// order.
constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"};

// Gives the variables of one case and puts the test process's own back afterwards.
class StoragePathsTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // Copied into a string, since the pointer from getenv may not survive a later setenv;
      // nullopt keeps an unset variable apart from an empty one.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < saved_.size(); ++i) setVariable(kVariables[i], saved_[i]);
  }
  static void setVariable(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

struct EnvironmentCase {
  const char* name;
  std::optional<std::string> data, config, state;  // the XDG variables; nullopt: unset
  std::string expectedData, expectedConfig, expectedState;
};

TEST_F(StoragePathsTest, FollowsTheXdgBaseDirectories) {
  // In the last row "xdg/data" is not absolute, so the data folder falls back to HOME plus
  // ".local/share/vigil", as if the variable were unset.
  const EnvironmentCase cases[] = {
      {"unset", std::nullopt, std::nullopt, std::nullopt, "/home/ann/.local/share/vigil",
       "/home/ann/.config/vigil", "/home/ann/.local/state/vigil"},
      {"absolute", "/xdg/data", "/xdg/config", "/xdg/state", "/xdg/data/vigil", "/xdg/config/vigil",
       "/xdg/state/vigil"},
      {"relative or empty are ignored", "xdg/data", "", "./state", "/home/ann/.local/share/vigil",
       "/home/ann/.config/vigil", "/home/ann/.local/state/vigil"},
  };
  for (const EnvironmentCase& c : cases) {
    SCOPED_TRACE(c.name);
    setVariable("HOME", "/home/ann");
    setVariable("XDG_DATA_HOME", c.data);
    setVariable("XDG_CONFIG_HOME", c.config);
    setVariable("XDG_STATE_HOME", c.state);
    const StoragePaths paths = StoragePaths::fromEnvironment();
    EXPECT_EQ(paths.data, c.expectedData);
    EXPECT_EQ(paths.config, c.expectedConfig);
    EXPECT_EQ(paths.state, c.expectedState);
  }
}

TEST_F(StoragePathsTest, WithoutAHomeTheCurrentFolderStandsInForIt) {
  for (const char* name : kVariables) unsetenv(name);
  const StoragePaths paths = StoragePaths::fromEnvironment();
  EXPECT_EQ(paths.data, std::filesystem::current_path() / ".local/share/vigil");
  EXPECT_EQ(paths.config, std::filesystem::current_path() / ".config/vigil");
  EXPECT_EQ(paths.state, std::filesystem::current_path() / ".local/state/vigil");
}

TEST_F(StoragePathsTest, CreateAllMakesTheFoldersOrNamesTheOneItCannot) {
  test::TempDir dir;
  // "run" does not exist yet, so createAll() has to make the parent as well as the three folders.
  const StoragePaths paths = StoragePaths::underDir(dir.path() / "run");
  std::string error;
  ASSERT_TRUE(paths.createAll(&error)) << error;
  for (const auto& folder : {paths.data, paths.config, paths.state}) {
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    EXPECT_EQ(folder.parent_path(), dir.path() / "run");
  }

  const StoragePaths blocked = StoragePaths::underDir(dir.path() / "blocked");
  // The parent must exist for the stream to create a file at the config path; that file then keeps
  // a directory from being made there.
  std::filesystem::create_directory(dir.path() / "blocked");
  std::ofstream(blocked.config) << "a file where the folder belongs";
  EXPECT_FALSE(blocked.createAll(&error));
  EXPECT_NE(error.find(blocked.config.string()), std::string::npos) << error;
  EXPECT_FALSE(blocked.createAll(nullptr));
}

}  // namespace
}  // namespace vigil
