/*
 * Reads a replay file into memory and checks each line as it goes. Parser walks the text once:
 * header takes the fixed lines in order, body takes flags and events up to the end line, and end
 * checks the frame count and that no text follows. next hands out lines and counts them; fail
 * stores the message with that count and returns false, which travels up to run and stops the
 * walk. On failure the replay still holds what was read before the problem, so look at error
 * first.
 */
#include "input/ReplayReader.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "input/InputEventText.h"

namespace vigil {
namespace {

// The words are views into line, valid as long as its text is. Runs of blanks count as one gap.
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    const size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const size_t stop = std::min(line.find_first_of(" \t", start), line.size());
    words.push_back(line.substr(start, stop - start));
    at = stop;
  }
  return words;
}

template <class Number>
bool readNumber(std::string_view word, Number& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // Overflow, leading blanks and a minus sign on an unsigned number fail in from_chars; trailing
  // text, as in 12x, is caught by the end check.
  return ec == std::errc() && ptr == end;
}

bool readFrame(std::string_view word, uint64_t& out) {
  // Zero passes here: body refuses it for an event, while a run may end at frame 0.
  return readNumber(word, out) && out <= Replay::maxFrames;
}

// Walks the file line by line; the first problem ends the walk with its message.
class Parser {
 public:
  // Neither the text nor the source name is copied, so both must outlive the parser.
  Parser(std::string_view text, const std::string& source) : text_(text), source_(source) {}

  ReplayReader::Result run() {
    ReplayReader::Result r;
    if (!header(r.replay) || !body(r.replay)) r.error = error_;
    return r;
  }

 private:
  bool next(std::string_view& line) {
    // A final line break yields no extra empty line, and a last line without one is still read;
    // at_ then ends one past the size, hence >=.
    if (at_ >= text_.size()) return false;
    const size_t stop = std::min(text_.find('\n', at_), text_.size());
    line = text_.substr(at_, stop - at_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at_ = stop + 1;
    ++lineNo_;
    return true;
  }

  bool fail(const std::string& what) {
    error_ = source_ + ":" + std::to_string(lineNo_) + ": " + what;
    return false;
  }

  // The next line must be "KEY VALUE"; `value` is the rest of the line.
  bool field(const char* key, const char* shape, std::string_view& value) {
    std::string_view line;
    if (!next(line)) {
      // Counts the line that should have been there, so the message points just past the last one.
      ++lineNo_;
      return fail(std::string("the header ends before its '") + key + "' line");
    }
    const std::string_view k(key);
    // Exactly one space belongs to the match. A second one would stay in the value, where it makes
    // a number unreadable.
    if (line.substr(0, k.size() + 1) != std::string(key) + " ") {
      return fail("expected '" + std::string(key) + " " + shape + "', found " + quoted(line));
    }
    value = line.substr(k.size() + 1);
    return true;
  }

  bool header(Replay& replay) {
    std::string_view line;
    const std::string expected = "vigil-replay " + std::to_string(Replay::formatVersion);
    if (!next(line)) {
      lineNo_ = 1;
      return fail("the file is empty, not a vigil replay");
    }
    const auto words = wordsOf(line);
    if (words.empty() || words[0] != "vigil-replay") {
      return fail("not a vigil replay (it should begin with '" + expected + "', found " +
                  quoted(line) + ")");
    }
    if (words.size() != 2 || !readNumber(words[1], version_)) {
      return fail("expected '" + expected + "', found " + quoted(line));
    }
    if (version_ < Replay::oldestVersion || version_ > Replay::formatVersion) {
      return fail("replay format version " + std::to_string(version_) +
                  " is not supported (this build reads versions " +
                  std::to_string(Replay::oldestVersion) + " to " +
                  std::to_string(Replay::formatVersion) + ")");
    }

    std::string_view value;
    if (!field("seed", "N", value)) return false;
    if (!readNumber(value, replay.seed)) {
      return fail("the seed is a whole number from 0 to 18446744073709551615, found " +
                  quoted(value));
    }
    if (!field("dt", "SECONDS", value)) return false;
    // A nan would slip through both comparisons, as each is false for it, so isfinite has to be
    // tested.
    if (!readNumber(value, replay.dt) || !std::isfinite(replay.dt) || replay.dt <= 0 ||
        replay.dt > 1) {
      return fail("the frame delta is a number of seconds in (0, 1], found " + quoted(value));
    }
    if (!field("scene", "NAME", value)) return false;
    if (wordsOf(value).empty()) return fail("the scene name is missing");
    // The cast matters where char is signed: UTF-8 bytes would be negative there and pass for
    // control characters.
    if (std::any_of(value.begin(), value.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
      return fail("the scene name " + quoted(value) + " holds a control character");
    }
    replay.scene = std::string(value);
    return true;
  }

  bool body(Replay& replay) {
    std::string_view line;
    uint64_t lastFrame = 1;
    while (next(line)) {
      const auto words = wordsOf(line);
      if (words.empty()) return fail("empty line");
      if (words[0] == "end") return end(replay, words, lastFrame);
      if (words[0] == "flag") {
        if (!flag(replay, line, words)) return false;
        continue;
      }
      uint64_t frame = 0;
      if (!readFrame(words[0], frame) || frame == 0) {
        return fail("expected a frame number from 1 to " + std::to_string(Replay::maxFrames) +
                    " or 'end', found " + quoted(words[0]));
      }
      // Equal frames are fine, as one frame can hold several events: after 12, another 12 is
      // accepted and 11 is refused.
      if (frame < lastFrame) {
        return fail("frame " + std::to_string(frame) + " comes after frame " +
                    std::to_string(lastFrame) + "; frames never go back");
      }
      std::string what;
      const auto event = parseInputEvent({words.begin() + 1, words.end()}, what);
      if (!event) return fail(what);
      replay.events.push_back({frame, *event});
      lastFrame = frame;
    }
    ++lineNo_;
    return fail("the replay ends without its 'end' line (the recording was cut short)");
  }

  // "flag --NAME [VALUE]": a flag the game took, before the first event; the value is the rest
  // of the line.
  bool flag(Replay& replay, std::string_view line, const std::vector<std::string_view>& words) {
    if (version_ < 2) return fail("a 'flag' line in a version 1 replay");
    if (!replay.events.empty()) return fail("a 'flag' line after the first event");
    if (words.size() < 2 || words[1].substr(0, 2) != "--" || words[1].size() < 3) {
      return fail("expected 'flag --NAME [VALUE]', found " + quoted(line));
    }
    if (std::any_of(line.begin(), line.end(),
                    [](char c) { return c != '\t' && static_cast<unsigned char>(c) < 0x20; })) {
      return fail("the flag line " + quoted(line) + " holds a control character");
    }
    // Cut from the line instead of the words, so that blanks inside the value survive. In "flag
    // --level 2:3" the name starts at 5 and is 7 long, so the rest begins at 12 and then loses its
    // leading blank.
    std::string_view value = line.substr(line.find(words[1]) + words[1].size());
    const size_t start = value.find_first_not_of(" \t");
    value = start == std::string_view::npos ? std::string_view() : value.substr(start);
    replay.flags.push_back({std::string(words[1]), std::string(value)});
    return true;
  }

  bool end(Replay& replay, const std::vector<std::string_view>& words, uint64_t lastFrame) {
    if (words.size() != 2 || !readFrame(words[1], replay.frames)) {
      return fail("expected 'end FRAMES' with a whole number up to " +
                  std::to_string(Replay::maxFrames));
    }
    // lastFrame is 1 even without events, so the first test is what lets "end 0" through for an
    // empty run.
    if (!replay.events.empty() && replay.frames < lastFrame) {
      return fail("the run ends at frame " + std::to_string(replay.frames) +
                  ", before its last event at frame " + std::to_string(lastFrame));
    }
    std::string_view rest;
    while (next(rest)) {
      // Blank lines are let through here, though body refuses them before the end line.
      if (!wordsOf(rest).empty()) return fail("text after the 'end' line");
    }
    return true;
  }

  std::string_view text_;
  const std::string& source_;
  size_t at_ = 0;
  int lineNo_ = 0;
  int version_ = 0;
  std::string error_;
};

}  // namespace

ReplayReader::Result ReplayReader::parse(std::string_view text, const std::string& source) {
  return Parser(text, source).run();
}

ReplayReader::Result ReplayReader::load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Result r;
    r.error = "cannot read replay " + path.string() + ": " + std::strerror(errno);
    return r;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The replay copies the strings it keeps, so text may go when this returns.
  return parse(text, path.string());
}

}  // namespace vigil
