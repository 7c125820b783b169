/*
 * Owns one SQLite connection and turns failing result codes into SqliteError, so callers handle
 * exceptions instead of codes.
 */
#include "prefs/SqliteDatabase.h"

#include <string>

#include "prefs/SqliteError.h"

namespace vigil {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
  const int rc =
      sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite hands out a connection even when opening fails; it still has to be closed.
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close_v2(db_);
    // The low byte is the primary code: SQLITE_IOERR_READ, 266, is reported as SQLITE_IOERR, 10.
    throw SqliteError(rc & 0xff, message);
  }
}

SqliteDatabase::~SqliteDatabase() {
  sqlite3_close_v2(db_);
}

void SqliteDatabase::exec(const char* sql) {
  check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

void SqliteDatabase::check(int rc) const {
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
    throw SqliteError(rc & 0xff, sqlite3_errmsg(db_));
  }
}

void SqliteDatabase::rollback() noexcept {
  // SQLite ends the transaction by itself after some errors, and a ROLLBACK without one would
  // fail.
  if (inTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace vigil
