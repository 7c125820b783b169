#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "anim/AnimatorController.h"

namespace vigil {

// Reads a controller file:
//   { "parameters": { "movement": "bool", "punch1": "trigger", "speed": "float" },
//     "defaultState": "idle",
//     "states": { "idle": { "clip": "idle" }, "walk": { "clip": "walk", "speed": 1.2 } },
//     "transitions": [
//       { "from": "idle", "to": "walk", "when": ["movement"], "fade": 0.2 },
//       { "from": ["walk", "run"], "to": "idle", "when": ["!movement"], "fade": 0.2 },
//       { "from": "punch1", "to": "idle", "exitTime": 1, "fade": 0.15 },
//       { "from": "*", "to": "death", "when": ["death"], "fade": 0.1 } ] }
// A condition is "name" (bool true, or trigger set), "!name" (bool false) or "name > 0.5",
// "name < 0.5" (float). "*" is any state but the one playing. Clips are found by name through
// `clips`.
struct ControllerReader {
  using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& name,
                                                                        std::string& error)>;

  // Null, with "FILE: ENTRY: problem" in `error`, when the text is not a valid controller.
  static std::shared_ptr<const AnimatorController> read(const std::string& name,
                                                        std::string_view text,
                                                        const std::string& file,
                                                        const ClipSource& clips,
                                                        std::string& error);
};

}  // namespace vigil
