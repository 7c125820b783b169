/*
 * Sends each entry to stderr, then the optional file, then the sinks, with the shared state in one
 * static guarded by one mutex. The level functions all go through write. LogCapture is itself a
 * sink: it copies entries into its own vector, and its searches take the same mutex because other
 * threads may be appending.
 */
#include "core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <utility>

namespace vigil {
namespace {

struct LogState {
  // Platform services (the ad and analytics SDKs) write from their worker threads; one lock
  // keeps lines whole and the sinks consistent. Recursive, so a sink may log or add sinks.
  std::recursive_mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextSinkId = 1;
  std::unique_ptr<std::ofstream> file;
  LogLevel consoleLevel = LogLevel::Info;
  bool consoleEnabled = true;
};

// Built on first use, so static initialisers in other files can already log.
LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

const char* toString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::info(std::string_view text) {
  write(LogLevel::Info, text);
}
void Log::warning(std::string_view text) {
  write(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
  write(LogLevel::Error, text);
}

void Log::write(LogLevel level, std::string_view text) {
  LogState& s = state();
  const std::lock_guard lock(s.mutex);
  const LogEntry entry{level, std::string(text)};
  if (s.consoleEnabled && level >= s.consoleLevel) {
    // A string_view need not end in a null, so the length is passed along with the pointer.
    std::fprintf(stderr, "[%s] %.*s\n", toString(level), static_cast<int>(text.size()),
                 text.data());
  }
  if (s.file) {
    *s.file << '[' << toString(level) << "] " << text << '\n';
    // Flushed per entry, so lines already logged are not left in the stream's buffer if the
    // process dies.
    s.file->flush();
  }
  // A sink may add or remove sinks; iterate over a copy.
  const auto sinks = s.sinks;
  // A sink added during this loop first hears the next entry; one removed during it still gets
  // this one.
  for (const auto& [id, sink] : sinks) sink(entry);
}

int Log::addSink(Sink sink) {
  LogState& s = state();
  const std::lock_guard lock(s.mutex);
  // Ids count upwards and are not handed out again on removal, so removing the same id twice
  // cannot take out a newer sink.
  const int id = s.nextSinkId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::removeSink(int id) {
  const std::lock_guard lock(state().mutex);
  auto& sinks = state().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

bool Log::openFile(const std::string& path) {
  LogState& s = state();
  const std::lock_guard lock(s.mutex);
  // The old file closes before the new one is tried, so a failed open returns false and leaves no
  // file log.
  s.file.reset();
  if (path.empty()) return true;
  auto file = std::make_unique<std::ofstream>(path, std::ios::app);
  if (!*file) return false;
  s.file = std::move(file);
  return true;
}

void Log::closeFile() {
  const std::lock_guard lock(state().mutex);
  state().file.reset();
}

void Log::setConsoleLevel(LogLevel level) {
  const std::lock_guard lock(state().mutex);
  state().consoleLevel = level;
}
void Log::setConsoleEnabled(bool enabled) {
  const std::lock_guard lock(state().mutex);
  state().consoleEnabled = enabled;
}

// The sink may be called as soon as it is added, so entries_ has to be declared, and thus built,
// before sink_.
LogCapture::LogCapture()
    : sink_(Log::addSink([this](const LogEntry& entry) { entries_.push_back(entry); })) {}

// removeSink waits for the lock, so a write on another thread has finished with entries_ before it
// is destroyed.
LogCapture::~LogCapture() {
  Log::removeSink(sink_);
}

bool LogCapture::contains(std::string_view text) const {
  return count(text) > 0;
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
  const std::lock_guard lock(state().mutex);
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(text) != std::string::npos;
  });
}

// Counts entries, not occurrences: one entry "a a" searched for "a" gives 1. An empty text matches
// every entry.
int LogCapture::count(std::string_view text) const {
  const std::lock_guard lock(state().mutex);
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.text.find(text) != std::string::npos;
  }));
}

std::vector<std::string> LogCapture::texts() const {
  const std::lock_guard lock(state().mutex);
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const auto& e : entries_) out.push_back(e.text);
  return out;
}

}  // namespace vigil
