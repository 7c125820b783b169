#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace vigil {

class SqliteDatabase;
class SqliteStatement;

// The game's only persistent state: typed values (int, float, string) under exact,
// case-sensitive keys. Reads and writes go to memory; save() puts every change since the last
// save into the file in one transaction, so a crash at any moment leaves the last completed save
// intact. A damaged or unreadable file is moved aside with a time stamp, one error is logged and
// the store starts from defaults. Nothing here throws.
class Preferences {
 public:
  // Opens and loads the file, creating it when absent.
  explicit Preferences(std::filesystem::path file);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // A key that is absent or holds another type reads as the default.
  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0) const;
  std::string getString(std::string_view key, std::string def = "") const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string value);

  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes the changes since the last save. On failure logs one error and returns false; the
  // changes stay in memory and the next save tries them again.
  bool save();

  // Every key and value in key order, one per line, for the end-of-run state hash.
  void describe(std::string& out) const;

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  template <typename T>
  const T* find(std::string_view key) const;
  void set(std::string_view key, Value value);
  // Opens the file, checks that it holds a preference store (giving an empty file the schema)
  // and returns what it holds. Throws on any problem.
  Values connect();
  static Values readValues(const SqliteDatabase& db);
  static Value readValue(const SqliteStatement& row, const std::string& key);
  void recoverFromDamage(std::string reason);
  void writeChanges();

  std::filesystem::path file_;
  std::unique_ptr<SqliteDatabase> db_;
  Values values_;
  // Keys set or deleted since the last save, and whether everything was deleted before them.
  std::set<std::string, std::less<>> changed_;
  bool clearedAll_ = false;
};

}  // namespace vigil
