/*
 * Turns one input event into a line of words and back, both ways led by one table that gives each
 * event type its word, its number of values and the phrase for errors. Formatting looks up the
 * type and appends its values. Parsing looks up the word, checks the count before it touches a
 * value, then fills in the fields of that type. Failures come back as nullopt plus a message, and
 * file text shown in a message goes through quoted first.
 */
#include "input/InputEventText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vigil {
namespace {

using Type = InputEvent::Type;

struct Kind {
  Type type;
  const char* name;
  const char* values;  // as the error for a wrong count shows them
  size_t count;
};

constexpr std::array<Kind, 9> kinds = {{
    {Type::KeyDown, "key_down", "a key name", 1},
    {Type::KeyUp, "key_up", "a key name", 1},
    {Type::PointerDown, "pointer_down", "x and y in pixels", 2},
    {Type::PointerMove, "pointer_move", "x and y in pixels", 2},
    {Type::PointerUp, "pointer_up", "x and y in pixels", 2},
    {Type::ControllerButtonDown, "button_down", "a controller button name", 1},
    {Type::ControllerButtonUp, "button_up", "a controller button name", 1},
    {Type::ControllerAxisMotion, "axis", "a controller axis name and a value", 2},
    {Type::ScreenSize, "screen", "a width and a height in pixels", 2},
}};

constexpr int maxScreenSide = 16384;

const Kind& kindOf(Type type) {
  for (const Kind& k : kinds) {
    if (k.type == type) return k;
  }
  // A type without a row falls back to the first one, so the reference is valid for whatever value
  // comes in.
  return kinds[0];
}

// With no precision given, to_chars picks the shortest text that reads back as the same float, so
// 0.1f becomes 0.1. That fits well within 32 characters.
std::string number(float v) {
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, result.ptr);
}

bool readFloat(std::string_view word, float& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // from_chars stops at the first character it can't use, so 12px would read as 12 if the end were
  // not checked too. It also takes inf and nan, which isfinite refuses. A refused word may still
  // have changed out.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool readInt(std::string_view word, int& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string quoted(std::string_view text) {
  constexpr size_t shown = 40;
  std::string out = "'";
  for (const char c : text.substr(0, shown)) {
    // Bytes from 128 up fail one of the two tests whether char is signed or not, so each byte of a
    // UTF-8 letter becomes its own question mark.
    out += (c >= ' ' && c < 127) ? c : '?';
  }
  // Text of 40 bytes is shown whole; at 41 the first 40 are followed by dots.
  return out + (text.size() > shown ? "...'" : "'");
}

std::string formatInputEvent(const InputEvent& e) {
  std::string out = kindOf(e.type).name;
  switch (e.type) {
    case Type::KeyDown:
    case Type::KeyUp:
      return out + " " + toString(e.key);
    case Type::PointerDown:
    case Type::PointerMove:
    case Type::PointerUp:
      return out + " " + number(e.position.x) + " " + number(e.position.y);
    case Type::ControllerButtonDown:
    case Type::ControllerButtonUp:
      return out + " " + toString(e.button);
    case Type::ControllerAxisMotion:
      return out + " " + toString(e.axis) + " " + number(e.value);
    case Type::ScreenSize:
      return out + " " + std::to_string(e.width) + " " + std::to_string(e.height);
  }
  return out;
}

std::optional<InputEvent> parseInputEvent(const std::vector<std::string_view>& words,
                                          std::string& error) {
  if (words.empty()) {
    error = "an event kind is missing";
    return std::nullopt;
  }
  const Kind* kind = nullptr;
  for (const Kind& k : kinds) {
    if (words[0] == k.name) kind = &k;
  }
  if (!kind) {
    error = "unknown event kind " + quoted(words[0]);
    return std::nullopt;
  }
  // The kind is a word as well, hence the extra one: axis needs 3 words. This check is what makes
  // words[1] and words[2] valid below.
  if (words.size() != kind->count + 1) {
    error = std::string(kind->name) + " takes " + kind->values;
    return std::nullopt;
  }
  InputEvent e;
  e.type = kind->type;
  switch (kind->type) {
    case Type::KeyDown:
    case Type::KeyUp:
      if (const auto key = keyCodeNamed(words[1])) {
        e.key = *key;
        return e;
      }
      error = "unknown key " + quoted(words[1]);
      return std::nullopt;
    case Type::PointerDown:
    case Type::PointerMove:
    case Type::PointerUp:
      if (readFloat(words[1], e.position.x) && readFloat(words[2], e.position.y)) return e;
      error = std::string(kind->name) + " takes " + kind->values + ", got " + quoted(words[1]) +
              " " + quoted(words[2]);
      return std::nullopt;
    case Type::ControllerButtonDown:
    case Type::ControllerButtonUp:
      if (const auto button = controllerButtonNamed(words[1])) {
        e.button = *button;
        return e;
      }
      error = "unknown controller button " + quoted(words[1]);
      return std::nullopt;
    case Type::ControllerAxisMotion: {
      const auto axis = controllerAxisNamed(words[1]);
      if (!axis) {
        error = "unknown controller axis " + quoted(words[1]);
        return std::nullopt;
      }
      e.axis = *axis;
      // Both ends count: -1 and 1 are accepted, while 1.01 is refused rather than clamped.
      if (readFloat(words[2], e.value) && e.value >= -1 && e.value <= 1) return e;
      error = "an axis value is a number from -1 to 1, got " + quoted(words[2]);
      return std::nullopt;
    }
    case Type::ScreenSize:
      if (readInt(words[1], e.width) && readInt(words[2], e.height) && e.width > 0 &&
          e.height > 0 && e.width <= maxScreenSide && e.height <= maxScreenSide) {
        return e;
      }
      error = "a screen size is two whole numbers of pixels from 1 to " +
              std::to_string(maxScreenSide) + ", got " + quoted(words[1]) + " " + quoted(words[2]);
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace vigil
