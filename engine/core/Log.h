#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vigil {

enum class LogLevel { Info, Warning, Error };

const char* toString(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string text;
};

// The engine's log: three channels written to stderr, to an optional file and to any sinks
// added here. Tests capture it with LogCapture. Safe to write from any thread; sinks run under
// the log's lock, one entry at a time.
class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void info(std::string_view text);
  static void warning(std::string_view text);
  static void error(std::string_view text);
  static void write(LogLevel level, std::string_view text);

  // Returns an id for removeSink.
  static int addSink(Sink sink);
  static void removeSink(int id);

  // Appends every entry to this file as well (the state folder's log); empty path stops it.
  static bool openFile(const std::string& path);
  static void closeFile();

  // Entries below this level do not reach stderr (sinks and the file still see them).
  static void setConsoleLevel(LogLevel level);
  static void setConsoleEnabled(bool enabled);
};

// Collects every log entry written during its lifetime.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // Whether any entry of the level contains the text.
  bool contains(std::string_view text) const;
  bool contains(LogLevel level, std::string_view text) const;
  int count(std::string_view text) const;
  std::vector<std::string> texts() const;
  void clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int sink_;
};

}  // namespace vigil
