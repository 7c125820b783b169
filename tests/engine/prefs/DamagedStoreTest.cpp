/*
 * Puts something unusable where Preferences expects its store and checks that opening it loses
 * nothing. Each damage case prepares the path, and the first test then opens the store and expects
 * one logged error, the old content under a new name with a time stamp, and an empty store that
 * saves and reopens without complaint. The second test damages the same path twice and expects
 * both files to be kept.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/Log.h"
#include "prefs/Preferences.h"

namespace vigil {
namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& file, const std::string& bytes) {
  // The temporary stream is destroyed at the end of the statement, so the bytes are in the file
  // before the caller goes on.
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string readBytes(const fs::path& file) {
  // A file that does not exist reads as an empty string, which the first test uses to tell whether
  // there was a journal.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void runSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The message belongs to the connection, so it has to be read before the close below.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

constexpr const char* kStoreSchema =
    "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);";

// The store files moved aside next to `file`, without their companions.
std::vector<fs::path> movedAside(const fs::path& file) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(file.filename().string() + ".damaged-") && !name.ends_with("-wal") &&
        !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// "20261223T001500Z": a UTC time to the second.
bool isUtcStamp(const std::string& text) {
  const std::string shape = "########T######Z";
  // The size is compared first because std::equal takes its length from shape alone and would read
  // past the end of a shorter text.
  return text.size() == shape.size() &&
         std::equal(shape.begin(), shape.end(), text.begin(), [](char want, char got) {
           // isdigit is undefined for negative values, which a plain char can hold, hence the
           // cast.
           return want == '#' ? std::isdigit(static_cast<unsigned char>(got)) != 0 : want == got;
         });
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
  const char* reason;  // part of the logged error
};

std::string garbage() {
  std::string bytes;
  // A fixed pattern, the same in every run: 11, 48, 85 and so on, wrapping at 256.
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>((i * 37 + 11) % 256);
  return bytes;
}

const DamageCase kDamageCases[] = {
    {"garbage with companions",
     [](const fs::path& file) {
       writeBytes(file, garbage());
       writeBytes(file.string() + "-wal", "stale journal");
       writeBytes(file.string() + "-shm", "stale index");
     },
     "not a database"},
    {"truncated",
     [](const fs::path& file) {
       {
         // The inner block closes the store before the file is cut.
         Preferences prefs(file);
         for (int i = 0; i < 100; ++i)
           prefs.setString("key " + std::to_string(i), std::string(200, 'v'));
         EXPECT_TRUE(prefs.save());
       }
       // The front half keeps the SQLite header, so the file still passes for a database and fails
       // as malformed instead.
       fs::resize_file(file, fs::file_size(file) / 2);
     },
     "malformed"},
    {"another program's database",
     [](const fs::path& file) {
       // A healthy SQLite file, but user_version stays at its default of 0 and the table is not
       // the store's.
       runSql(file, "CREATE TABLE scores(name, points); INSERT INTO scores VALUES('ann', 3);");
     },
     "another program"},
    {"newer schema version",
     [](const fs::path& file) {
       runSql(file, (std::string(kStoreSchema) + "PRAGMA user_version = 2;").c_str());
     },
     "schema version is 2"},
    {"schema version without the table",
     [](const fs::path& file) { runSql(file, "CREATE TABLE other(x); PRAGMA user_version = 1;"); },
     "no such table"},
    {"value of the wrong kind",
     [](const fs::path& file) {
       // The row says int but holds text. The value column has no declared type, so SQLite keeps
       // the text as it is, and the error must name the key.
       runSql(file,
              (std::string(kStoreSchema) + "INSERT INTO preferences VALUES('coins', 'int', 'lots');"
                                           "PRAGMA user_version = 1;")
                  .c_str());
     },
     "coins"},
    {"folder in its place",
     [](const fs::path& file) {
       fs::create_directory(file);
       writeBytes(file / "inside", "kept");
     },
     "folder"},
};

TEST(DamagedStoreTest, IsMovedAsideWithOneErrorAndTheStoreStartsAfresh) {
  for (const DamageCase& c : kDamageCases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const fs::path file = dir.path() / "progress.db";
    c.damage(file);
    const bool folder = fs::is_directory(file);
    // Taken before the store is opened, because opening moves the original away.
    const std::string bytes = folder ? readBytes(file / "inside") : readBytes(file);
    const std::string wal = readBytes(file.string() + "-wal");

    LogCapture log;
    Preferences prefs(file);
    // In the wrong-kind case the file does have a row for coins; none of it may get through.
    EXPECT_FALSE(prefs.hasKey("coins"));
    EXPECT_EQ(prefs.getInt("coins", 7), 7);

    ASSERT_EQ(log.entries().size(), 1u);
    const LogEntry& error = log.entries().front();
    EXPECT_EQ(error.level, LogLevel::Error);
    EXPECT_NE(error.text.find(file.string()), std::string::npos) << error.text;
    EXPECT_NE(error.text.find(c.reason), std::string::npos) << error.text;

    const std::vector<fs::path> aside = movedAside(file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(error.text.find(aside[0].string()), std::string::npos) << error.text;
    const std::string prefix = "progress.db.damaged-";
    // Everything after the prefix must be the stamp, so the first file moved aside has no further
    // suffix.
    EXPECT_TRUE(isUtcStamp(aside[0].filename().string().substr(prefix.size()))) << aside[0];
    EXPECT_EQ(folder ? readBytes(aside[0] / "inside") : readBytes(aside[0]), bytes);
    if (!wal.empty()) {
      EXPECT_EQ(readBytes(aside[0].string() + "-wal"), wal);
    }

    prefs.setInt("coins", 3);
    EXPECT_TRUE(prefs.save());
    // Drops the first error, so that the check below sees only what the second opening logs.
    log.clear();
    EXPECT_EQ(Preferences(file).getInt("coins"), 3);
    EXPECT_TRUE(log.entries().empty());
  }
}

TEST(DamagedStoreTest, ASecondDamagedFileDoesNotReplaceTheFirstOneMovedAside) {
  test::TempDir dir;
  const fs::path file = dir.path() / "progress.db";
  const std::set<std::string> contents = {"first damaged file", "second damaged file"};
  for (const std::string& bytes : contents) {
    writeBytes(file, bytes);
    // Opening alone moves the file aside. Both rounds can fall within the same second and so get
    // the same stamp, yet the names must still differ.
    const Preferences prefs(file);
  }
  std::set<std::string> kept;
  // Directory order is unspecified, so the contents are compared as sets.
  for (const fs::path& path : movedAside(file)) kept.insert(readBytes(path));
  EXPECT_EQ(kept, contents);
}

}  // namespace
}  // namespace vigil
