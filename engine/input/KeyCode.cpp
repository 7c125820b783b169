/*
 * Maps keys to their names and back through one table indexed by the key's enum value.
 */
#include "input/KeyCode.h"

#include <array>

namespace vigil {
namespace {

// The order must match KeyCode exactly, as a name's index is its key. A row too many doesn't
// compile, but one too few does and leaves a null pointer at the end.
constexpr std::array<const char*, keyCodeCount> names = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "Space",
    "Return",
    "Escape",
    "Tab",
    "Backspace",
    "Delete",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "UpArrow",
    "DownArrow",
    "LeftArrow",
    "RightArrow",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
};

}  // namespace

const char* toString(KeyCode key) {
  const auto i = static_cast<size_t>(key);
  // Count and values beyond it give a question mark, which keyCodeNamed doesn't turn back into a
  // key.
  return i < names.size() ? names[i] : "?";
}

std::optional<KeyCode> keyCodeNamed(std::string_view name) {
  // "None" is no key a player can press, so no file may name it.
  for (size_t i = 1; i < names.size(); ++i) {
    if (name == names[i]) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

}  // namespace vigil
