#pragma once

#include <sqlite3.h>

#include <filesystem>

namespace vigil {

// One SQLite connection, closed with the object. Failures throw SqliteError.
class SqliteDatabase {
 public:
  // Opens the file for reading and writing, creating it when absent.
  explicit SqliteDatabase(const std::filesystem::path& file);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  sqlite3* handle() const { return db_; }

  // Runs SQL of our own. Text from outside never goes in here; bind it in a SqliteStatement.
  void exec(const char* sql);
  // Throws the connection's last error unless rc reports success.
  void check(int rc) const;

  bool inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }
  // Undoes an unfinished transaction; does nothing when there is none.
  void rollback() noexcept;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace vigil
