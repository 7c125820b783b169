/*
 * Carries one prepared statement through bind, step and column reads; result codes from preparing,
 * binding, stepping and resetting go through the database's check(), so that database must outlive
 * the statement.
 */
#include "prefs/SqliteStatement.h"

#include "prefs/SqliteDatabase.h"

namespace vigil {

SqliteStatement::SqliteStatement(const SqliteDatabase& db, std::string_view sql) : db_(db) {
  db_.check(
      sqlite3_prepare_v2(db_.handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr));
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(stmt_);
}

void SqliteStatement::bind(int index, std::string_view text) {
  // A null pointer would bind SQL NULL; an empty view may carry one.
  const char* bytes = text.empty() ? "" : text.data();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the text need only live until this call
  // returns.
  db_.check(sqlite3_bind_text64(stmt_, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::bind(int index, int64_t value) {
  db_.check(sqlite3_bind_int64(stmt_, index, value));
}

void SqliteStatement::bind(int index, double value) {
  db_.check(sqlite3_bind_double(stmt_, index, value));
}

bool SqliteStatement::step() {
  const int rc = sqlite3_step(stmt_);
  db_.check(rc);
  return rc == SQLITE_ROW;
}

void SqliteStatement::run() {
  while (step()) {
  }
  // SQLite refuses new bindings on a statement that has been stepped and not reset.
  db_.check(sqlite3_reset(stmt_));
}

std::string SqliteStatement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  if (!text) return {};
  // The byte count keeps text with embedded zeros whole; NULL has already returned as empty text.
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

}  // namespace vigil
