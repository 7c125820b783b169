#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "anim/AnimationClip.h"

namespace vigil {

// Reads a clip file:
//   { "length": 1.0, "loop": true, "interpolation": "spherical",
//     "bones": { "leftUpperLeg": { "rotation": [[0, -25, 0, 0], [0.5, 25, 0, 0]],
//                                  "position": [[0, 0, 1, 0]] } },
//     "events": [[0.25, "Footstep"]] }
// Keys are [time, x, y, z]: Euler degrees for rotations, local units for positions.
struct ClipReader {
  // Null, with "FILE: ENTRY: problem" in `error`, when the text is not a valid clip.
  static std::shared_ptr<const AnimationClip> read(const std::string& name, std::string_view text,
                                                   const std::string& file, std::string& error);
};

}  // namespace vigil
