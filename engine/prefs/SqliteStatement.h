#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vigil {

class SqliteDatabase;

// A prepared statement with bound parameters, finalized with the object. Failures throw
// SqliteError.
class SqliteStatement {
 public:
  SqliteStatement(const SqliteDatabase& db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1, as in the SQL text (?1, ?2...).
  void bind(int index, std::string_view text);
  void bind(int index, int64_t value);
  void bind(int index, double value);

  // Steps once: true when a row is ready, false when the statement has finished.
  bool step();
  // Steps to the end and makes the statement ready to run again with new parameters.
  void run();

  // Columns count from 0.
  int columnType(int column) const { return sqlite3_column_type(stmt_, column); }
  int64_t columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
  double columnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
  std::string columnText(int column) const;

 private:
  const SqliteDatabase& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace vigil
