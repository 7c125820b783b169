#include "prefs/Preferences.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include "core/Log.h"
#include "math/Format.h"
#include "prefs/SqliteDatabase.h"
#include "prefs/SqliteError.h"
#include "prefs/SqliteStatement.h"

namespace vigil {
namespace {

// Kept in PRAGMA user_version: a file with another number was not written by this store.
constexpr int kSchemaVersion = 1;
// Long enough to wait out a save of a second running copy of the game.
constexpr int kBusyTimeoutMs = 1000;
// Indexed by the value's alternative in Preferences::Value.
constexpr std::string_view kTypeNames[] = {"int", "float", "string"};
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

// Contents the store does not recognise make the file "not a database" as far as it goes.
[[noreturn]] void notAStore(const std::string& why) {
  throw SqliteError(SQLITE_NOTADB, why);
}

// Whether the file itself is unusable, as opposed to the moment (busy, out of memory, disk
// full). A plain SQLITE_ERROR from the store's own fixed statements means the tables differ.
bool isDamage(int code) {
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_CANTOPEN ||
         code == SQLITE_ERROR;
}

bool somethingAt(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::string utcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// "<name>.damaged-<UTC time>", counted on when files of that name were moved aside before.
std::string freeAsideName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".damaged-" + utcTimestamp();
  std::string name = base;
  for (int n = 2; somethingAt(name) || somethingAt(name + "-wal") || somethingAt(name + "-shm");
       ++n) {
    name = base + "-" + std::to_string(n);
  }
  return name;
}

// Returns the file's new name, or nothing with the reason in *error.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                               std::string* error) {
  const std::string aside = freeAsideName(file);
  const auto move = [&](const std::string& from, const std::string& to) {
    std::error_code failure;
    std::filesystem::rename(from, to, failure);
    if (failure) *error = "cannot rename " + from + ": " + failure.message();
    return !failure;
  };
  // The companions go first: a journal left behind would be replayed into the fresh file.
  for (const char* suffix : kCompanionSuffixes) {
    const std::string companion = file.string() + suffix;
    if (somethingAt(companion) && !move(companion, aside + suffix)) return std::nullopt;
  }
  if (!move(file.string(), aside)) return std::nullopt;
  return aside;
}

int64_t singleInt(const SqliteDatabase& db, std::string_view sql) {
  SqliteStatement query(db, sql);
  return query.step() ? query.columnInt(0) : 0;
}

// Returns whether the file is still empty; throws when it holds anything but a preference store.
bool checkContents(const SqliteDatabase& db) {
  SqliteStatement check(db, "PRAGMA quick_check(1)");
  if (check.step() && check.columnText(0) != "ok") {
    notAStore("it fails SQLite's integrity check: " + check.columnText(0));
  }
  const int64_t version = singleInt(db, "PRAGMA user_version");
  if (version == 0 && singleInt(db, "SELECT count(*) FROM sqlite_master") == 0) return true;
  if (version == 0) notAStore("it holds another program's database");
  if (version != kSchemaVersion) {
    notAStore("its schema version is " + std::to_string(version) + ", this build reads " +
              std::to_string(kSchemaVersion));
  }
  return false;
}

bool isExactFloat(double value) {
  return std::isinf(value) ||
         (std::abs(value) <= static_cast<double>(std::numeric_limits<float>::max()) &&
          static_cast<double>(static_cast<float>(value)) == value);
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  std::string reason;
  try {
    values_ = connect();
    return;
  } catch (const SqliteError& e) {
    if (isDamage(e.code()) && somethingAt(file_)) {
      recoverFromDamage(e.what());
      return;
    }
    reason = e.what();
  } catch (const std::exception& e) {
    reason = e.what();
  }
  Log::error("cannot open preference store " + file_.string() + " (" + reason +
             "); running on defaults, saving will try again");
}

Preferences::~Preferences() = default;

template <typename T>
const T* Preferences::find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::getInt(std::string_view key, int def) const {
  const int* value = find<int>(key);
  return value ? *value : def;
}

float Preferences::getFloat(std::string_view key, float def) const {
  const float* value = find<float>(key);
  return value ? *value : def;
}

std::string Preferences::getString(std::string_view key, std::string def) const {
  const std::string* value = find<std::string>(key);
  return value ? *value : def;
}

void Preferences::setInt(std::string_view key, int value) {
  set(key, value);
}
void Preferences::setFloat(std::string_view key, float value) {
  set(key, value);
}
void Preferences::setString(std::string_view key, std::string value) {
  set(key, std::move(value));
}

void Preferences::set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_.emplace(key);
}

bool Preferences::hasKey(std::string_view key) const {
  return values_.contains(key);
}

void Preferences::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  changed_.emplace(key);
}

void Preferences::deleteAll() {
  values_.clear();
  changed_.clear();
  clearedAll_ = true;
}

bool Preferences::save() {
  if (changed_.empty() && !clearedAll_) return true;
  try {
    // When the file could not be opened before, what it holds stays unless changed here.
    if (!db_) connect();
    writeChanges();
  } catch (const std::exception& e) {
    if (db_) db_->rollback();
    Log::error("cannot save preferences to " + file_.string() + ": " + e.what());
    return false;
  }
  changed_.clear();
  clearedAll_ = false;
  return true;
}

Preferences::Values Preferences::connect() {
  auto db = std::make_unique<SqliteDatabase>(file_);
  sqlite3* handle = db->handle();
  sqlite3_busy_timeout(handle, kBusyTimeoutMs);
  // Until the file proves to be a store nothing may write to it, not even closing, which would
  // fold the journal into it: a file that is not ours is moved aside as it was found.
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
  const bool empty = checkContents(*db);
  Values values = empty ? Values() : readValues(*db);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));

  db->exec("PRAGMA journal_mode=WAL");
  db->exec("PRAGMA synchronous=FULL");
  if (empty) {
    const std::string schema =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS preferences("
        "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
        "PRAGMA user_version = " +
        std::to_string(kSchemaVersion) + "; COMMIT;";
    db->exec(schema.c_str());
  }
  db_ = std::move(db);
  return values;
}

Preferences::Values Preferences::readValues(const SqliteDatabase& db) {
  Values values;
  SqliteStatement rows(db, "SELECT key, type, value FROM preferences");
  while (rows.step()) {
    if (rows.columnType(0) != SQLITE_TEXT) notAStore("it holds a key that is not text");
    std::string key = rows.columnText(0);
    values.emplace(key, readValue(rows, key));
  }
  return values;
}

Preferences::Value Preferences::readValue(const SqliteStatement& row, const std::string& key) {
  const std::string type = row.columnText(1);
  const int kind = row.columnType(2);
  if (type == kTypeNames[0] && kind == SQLITE_INTEGER) {
    const int64_t value = row.columnInt(2);
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      return static_cast<int>(value);
    }
  } else if (type == kTypeNames[1] && kind == SQLITE_NULL) {
    // SQLite keeps a NaN as NULL.
    return std::numeric_limits<float>::quiet_NaN();
  } else if (type == kTypeNames[1] && kind == SQLITE_FLOAT && isExactFloat(row.columnDouble(2))) {
    return static_cast<float>(row.columnDouble(2));
  } else if (type == kTypeNames[2] && kind == SQLITE_TEXT) {
    return row.columnText(2);
  }
  notAStore("key '" + key + "' holds no valid value of type '" + type + "'");
}

void Preferences::recoverFromDamage(std::string reason) {
  std::error_code ignored;
  if (std::filesystem::is_directory(file_, ignored)) reason = "a folder is in its place";
  const std::string what = "preference store " + file_.string() + " is unreadable (" + reason + ")";
  std::string error;
  const auto aside = moveAside(file_, &error);
  if (!aside) {
    Log::error(what + " and cannot be moved aside (" + error +
               "); running on defaults without saving over it");
    return;
  }
  try {
    connect();
  } catch (const std::exception& e) {
    Log::error(what + "; moved it aside to " + aside->string() +
               " but cannot create a fresh one (" + e.what() + "); running on defaults");
    return;
  }
  Log::error(what + "; moved it aside to " + aside->string() + " and started from defaults");
}

void Preferences::writeChanges() {
  db_->exec("BEGIN IMMEDIATE");
  if (clearedAll_) db_->exec("DELETE FROM preferences");
  SqliteStatement put(*db_,
                      "INSERT OR REPLACE INTO preferences(key, type, value) VALUES(?1, ?2, ?3)");
  SqliteStatement remove(*db_, "DELETE FROM preferences WHERE key = ?1");
  for (const std::string& key : changed_) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
      remove.bind(1, key);
      remove.run();
      continue;
    }
    const Value& value = it->second;
    put.bind(1, key);
    put.bind(2, kTypeNames[value.index()]);
    if (const int* number = std::get_if<int>(&value)) {
      put.bind(3, int64_t{*number});
    } else if (const float* real = std::get_if<float>(&value)) {
      put.bind(3, static_cast<double>(*real));
    } else {
      put.bind(3, std::string_view(std::get<std::string>(value)));
    }
    put.run();
  }
  db_->exec("COMMIT");
}

void Preferences::describe(std::string& out) const {
  for (const auto& [key, value] : values_) {
    out += "pref ";
    out += key;
    out += '=';
    std::visit(
        [&out](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::string>) {
            out += '"' + v + '"';
          } else if constexpr (std::is_same_v<V, float>) {
            out += Format::shortest(v);
          } else {
            out += std::to_string(v);
          }
        },
        value);
    out += '\n';
  }
}

}  // namespace vigil
