#pragma once

#include <stdexcept>
#include <string>

namespace vigil {

// A failed SQLite call: its primary result code (SQLITE_CORRUPT, SQLITE_BUSY...) and the
// connection's message.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace vigil
