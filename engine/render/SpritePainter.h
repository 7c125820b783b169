#pragma once

#include <string_view>
#include <vector>

#include "ui/Rect.h"

struct ImDrawList;

namespace vigil {

// The pictures UI images may name, drawn as shapes in the image's colour, so the game needs no
// picture files: "rounded", "circle", "ring", "star", "coin", "heart", "arrowLeft",
// "arrowRight", "check", "cross".
class SpritePainter {
 public:
  static const std::vector<std::string_view>& names();
  // False, drawing nothing, for a name that is not a sprite.
  static bool draw(ImDrawList& list, std::string_view name, const Rect& rect, unsigned color);
};

}  // namespace vigil
