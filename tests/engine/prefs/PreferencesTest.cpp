/*
 * Checks the contract of Preferences against a real file: typed values, defaults, deletions, and
 * when changes reach the disk. Most tests write through one instance, save, and read through a
 * second one opened on the same path, so that the answer comes from the file and not from the
 * writer's memory. A small variant with put, get and describe lets one loop cover ints, floats and
 * strings. The last two tests make a save or the first opening fail and check that a later save
 * succeeds with the changes made meanwhile.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "TempDir.h"
#include "core/Log.h"
#include "prefs/Preferences.h"

namespace vigil {
namespace {

using Value = std::variant<int, float, std::string>;

void put(Preferences& prefs, const std::string& key, const Value& value) {
  if (const int* number = std::get_if<int>(&value)) {
    prefs.setInt(key, *number);
  } else if (const float* real = std::get_if<float>(&value)) {
    prefs.setFloat(key, *real);
  } else {
    prefs.setString(key, std::get<std::string>(value));
  }
}

// Reads the key as the type of the default, with that default.
Value get(const Preferences& prefs, const std::string& key, const Value& def) {
  if (const int* number = std::get_if<int>(&def)) return prefs.getInt(key, *number);
  if (const float* real = std::get_if<float>(&def)) return prefs.getFloat(key, *real);
  return prefs.getString(key, std::get<std::string>(def));
}

// Floats by their bits, so that -0 and NaN read as themselves.
std::string describe(const Value& value) {
  if (const int* number = std::get_if<int>(&value)) return "int " + std::to_string(*number);
  if (const float* real = std::get_if<float>(&value)) {
    // 0.0f gives 0 and -0.0f gives 2147483648, although == calls them equal; a NaN would not even
    // equal itself.
    return "float bits " + std::to_string(std::bit_cast<uint32_t>(*real));
  }
  const std::string& text = std::get<std::string>(value);
  // The length shows a text that was cut at a nul byte: "a\0b" must still be 3 bytes.
  return "string of " + std::to_string(text.size()) + " bytes '" + text.substr(0, 40) + "'";
}

// Defaults no case below stores, so a lost key cannot pass for a kept one.
const Value kSentinels[] = {-777, 777.25f, std::string("<absent>")};

struct TypedCase {
  std::string key;
  Value value;
};

const std::vector<TypedCase>& typedCases() {
  using F = std::numeric_limits<float>;
  // The utf-8 text is split into two literals because the e after \x9f is a hex digit and would be
  // read as part of the escape. The text with a nul passes its length, since the constructor
  // without one stops at the nul.
  static const std::vector<TypedCase> cases = {
      {"int zero", 0},
      {"int negative", -42},
      {"int max", std::numeric_limits<int>::max()},
      {"int min", std::numeric_limits<int>::min()},
      {"float zero", 0.0f},
      {"float negative zero", -0.0f},
      {"float tenth", 0.1f},
      {"float third", 1.0f / 3.0f},
      {"float max", F::max()},
      {"float lowest", F::lowest()},
      {"float smallest denormal", F::denorm_min()},
      {"float infinity", F::infinity()},
      {"float minus infinity", -F::infinity()},
      {"float nan", F::quiet_NaN()},
      {"string empty", std::string()},
      {"string utf-8", std::string("Stra\xc3\x9f"
                                   "e \xe2\x9c\x93")},
      {"string with nul", std::string("a\0b", 3)},
      {"string long", std::string(20000, 'x')},
      {"", std::string("the empty key")},
  };
  return cases;
}

// GoogleTest builds a new fixture for each test, so each one starts in its own directory with no
// store in it.
class PreferencesTest : public testing::Test {
 protected:
  std::filesystem::path file() const { return dir_.path() / "progress.db"; }

  test::TempDir dir_;
};

TEST_F(PreferencesTest, TypedValuesReadBackExactlyInMemoryAndAfterReopening) {
  {
    Preferences prefs(file());
    for (const auto& c : typedCases()) put(prefs, c.key, c.value);
    // A second loop, run once everything is stored, so that a key overwritten by a later one
    // shows.
    for (const auto& c : typedCases()) {
      // The variant's index picks the sentinel of the same type, so kSentinels must keep the order
      // int, float, string.
      EXPECT_EQ(describe(get(prefs, c.key, kSentinels[c.value.index()])), describe(c.value))
          << "in memory: " << c.key;
    }
    ASSERT_TRUE(prefs.save());
  }
  // Capture starts before the store is opened, so complaints from loading are caught as well.
  LogCapture log;
  const Preferences reopened(file());
  for (const auto& c : typedCases()) {
    EXPECT_TRUE(reopened.hasKey(c.key)) << c.key;
    EXPECT_EQ(describe(get(reopened, c.key, kSentinels[c.value.index()])), describe(c.value))
        << "reopened: " << c.key;
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(PreferencesTest, AbsentKeysReadAsTheDefault) {
  const Preferences prefs(file());
  // Without a default argument the getters fall back to 0, 0.0f and the empty text.
  EXPECT_EQ(prefs.getInt("coins"), 0);
  EXPECT_EQ(prefs.getFloat("volume"), 0.0f);
  EXPECT_EQ(prefs.getString("name"), "");
  EXPECT_EQ(prefs.getInt("coins", 7), 7);
  EXPECT_EQ(prefs.getFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(prefs.getString("name", "Hero"), "Hero");
  EXPECT_FALSE(prefs.hasKey("coins"));
}

TEST_F(PreferencesTest, ReadingAnotherTypeThanTheStoredOneReturnsTheDefault) {
  const Value stored[] = {5, 1.5f, std::string("five")};
  {
    Preferences prefs(file());
    // The description doubles as the key, for example "int 5".
    for (const Value& value : stored) put(prefs, describe(value), value);
    ASSERT_TRUE(prefs.save());
  }
  const Preferences reopened(file());
  for (const Value& value : stored) {
    for (const Value& def : kSentinels) {
      // The matching type would return the stored value, not the default. That leaves two wrong
      // types for each of the three values.
      if (def.index() == value.index()) continue;
      EXPECT_EQ(describe(get(reopened, describe(value), def)), describe(def))
          << describe(value) << " read as " << describe(def);
    }
  }
}

TEST_F(PreferencesTest, KeysAreExactAndCaseSensitive) {
  Preferences prefs(file());
  prefs.setInt("Coins", 3);
  prefs.setInt("coins", 4);
  EXPECT_EQ(prefs.getInt("Coins"), 3);
  EXPECT_EQ(prefs.getInt("coins"), 4);
  // Different case, a space after, a space before, and a mere prefix of a stored key.
  for (const char* near : {"COINS", "Coins ", " Coins", "Coin"}) {
    EXPECT_FALSE(prefs.hasKey(near)) << near;
    EXPECT_EQ(prefs.getInt(near, -1), -1) << near;
  }
}

TEST_F(PreferencesTest, DeletionsReachTheFileOnSave) {
  {
    Preferences prefs(file());
    prefs.setInt("coins", 10);
    prefs.setFloat("volume", 0.5f);
    prefs.setString("name", "Hero");
    // Puts coins in the file first, so the deletion below has to remove a stored value and not
    // just a pending one.
    ASSERT_TRUE(prefs.save());
    prefs.deleteKey("coins");
    EXPECT_FALSE(prefs.hasKey("coins"));
    EXPECT_EQ(prefs.getInt("coins", 9), 9);
    ASSERT_TRUE(prefs.save());
  }
  {
    Preferences prefs(file());
    EXPECT_FALSE(prefs.hasKey("coins"));
    EXPECT_EQ(prefs.getFloat("volume"), 0.5f);
    EXPECT_EQ(prefs.getString("name"), "Hero");
    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("volume"));
    EXPECT_FALSE(prefs.hasKey("name"));
    // Set after deleteAll but within the same save: clearing the store must not take this key with
    // it.
    prefs.setInt("level", 2);
    ASSERT_TRUE(prefs.save());
  }
  const Preferences reopened(file());
  EXPECT_FALSE(reopened.hasKey("volume"));
  EXPECT_FALSE(reopened.hasKey("name"));
  EXPECT_EQ(reopened.getInt("level"), 2);
}

TEST_F(PreferencesTest, ChangesAreOnDiskOnlyAfterSave) {
  {
    Preferences prefs(file());
    prefs.setInt("coins", 10);
    ASSERT_TRUE(prefs.save());
    // Neither change is saved, and the end of the block destroys the instance, which must not
    // write them either.
    prefs.setInt("coins", 20);
    prefs.setString("name", "Hero");
  }
  const Preferences reopened(file());
  EXPECT_EQ(reopened.getInt("coins"), 10);
  EXPECT_FALSE(reopened.hasKey("name"));
}

TEST_F(PreferencesTest, ChangesAfterASaveGoIntoTheNextSave) {
  Preferences prefs(file());
  prefs.setInt("coins", 1);
  prefs.setInt("gems", 2);
  ASSERT_TRUE(prefs.save());
  prefs.setInt("coins", 3);
  // gems is already on disk from the first save, so the second one has to carry a deletion next to
  // a changed and a new key.
  prefs.deleteKey("gems");
  prefs.setFloat("volume", 0.25f);
  ASSERT_TRUE(prefs.save());

  // Read while the writer is still open: a save must not wait for closing to be complete.
  const Preferences other(file());
  EXPECT_EQ(other.getInt("coins"), 3);
  EXPECT_FALSE(other.hasKey("gems"));
  EXPECT_EQ(other.getFloat("volume"), 0.25f);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheChangesForTheNextSave) {
  Preferences prefs(file());
  prefs.setInt("coins", 5);
  // The first save leaves 5 in the file, so the store exists before the lock is taken.
  ASSERT_TRUE(prefs.save());

  // Another connection holding the write lock makes the save fail.
  sqlite3* blocker = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &blocker), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and block
  // nothing here.
  ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs.setInt("coins", 6);
  prefs.setString("name", "Hero");
  {
    LogCapture log;
    EXPECT_FALSE(prefs.save());
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Error, file().string()));
  }
  EXPECT_EQ(prefs.getInt("coins"), 6);
  // Gives the lock back; while it is held, the next save would fail as well.
  sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(blocker);

  // Nothing is set again before this save, so 6 and Hero can only come from the changes kept after
  // the failure.
  EXPECT_TRUE(prefs.save());
  const Preferences reopened(file());
  EXPECT_EQ(reopened.getInt("coins"), 6);
  EXPECT_EQ(reopened.getString("name"), "Hero");
}

TEST_F(PreferencesTest, AFileThatCannotBeCreatedYetIsCreatedByALaterSave) {
  // SQLite creates a missing file but not a missing folder, so the first opening has to fail.
  const std::filesystem::path missing = dir_.path() / "not-yet" / "progress.db";
  LogCapture log;
  Preferences prefs(missing);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_TRUE(log.contains(LogLevel::Error, missing.string()));
  prefs.setInt("coins", 4);

  std::filesystem::create_directory(missing.parent_path());
  // The same instance, not a new one, has to manage to create the file now that the folder exists,
  // and still hold the value set before.
  EXPECT_TRUE(prefs.save());
  EXPECT_EQ(Preferences(missing).getInt("coins"), 4);
}

}  // namespace
}  // namespace vigil
