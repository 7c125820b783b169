#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "anim/Rig.h"

namespace vigil {

// Reads a rig file:
//   { "bones": [
//       { "name": "hips", "position": [0, 1, 0], "shape": "box", "size": [0.34, 0.2, 0.2],
//         "material": "bottom" },
//       { "name": "spine", "parent": "hips", "position": [0, 0.1, 0], "rotation": [0, 0, 0],
//         "shape": "capsule", "size": [0.3, 0.25, 0.3], "offset": [0, 0.12, 0],
//         "material": "top" } ],
//     "looks": { "hero": { "bottom": "hero_suit", "top": "hero_suit" } } }
// Parents come before their children; every look names a material for every slot.
struct RigReader {
  // Null, with "FILE: ENTRY: problem" in `error`, when the text is not a valid rig.
  static std::shared_ptr<const Rig> read(const std::string& name, std::string_view text,
                                         const std::string& file, std::string& error);
};

}  // namespace vigil
