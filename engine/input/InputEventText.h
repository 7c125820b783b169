#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/InputEvent.h"

namespace vigil {

// The text form of one event in a replay file: a kind and its values, as in "key_down Space",
// "pointer_move 960 540.5", "button_up A", "axis LeftX -0.25" or "screen 1280 720". Numbers
// are written so that they read back to exactly the same value.
std::string formatInputEvent(const InputEvent& event);

// Reads the words of one event; nullopt, with `error` saying what is wrong, when they do not
// form one.
std::optional<InputEvent> parseInputEvent(const std::vector<std::string_view>& words,
                                          std::string& error);

// A piece of a replay file as an error message shows it: quoted, shortened, unprintable bytes
// replaced, so a damaged file cannot garble the terminal.
std::string quoted(std::string_view text);

}  // namespace vigil
