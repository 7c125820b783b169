/*
 * Registers a text's content, font size, color and alignment for reflection.
 */
#include "ui/Text.h"

#include "core/ClassBuilder.h"

namespace vigil {

// Alignment is given by name, and each name maps to one TextAlignment value. A value added to the
// enum needs its own entry here before it can be named.
void Text::reflect(ClassBuilder& c) {
  c.field("text", &Text::text_)
      .field("fontSize", &Text::fontSize_)
      .field("color", &Text::color_)
      .field("alignment", &Text::alignment_,
             {{"topLeft", TextAlignment::TopLeft},
              {"top", TextAlignment::Top},
              {"topRight", TextAlignment::TopRight},
              {"left", TextAlignment::Left},
              {"center", TextAlignment::Center},
              {"right", TextAlignment::Right},
              {"bottomLeft", TextAlignment::BottomLeft},
              {"bottom", TextAlignment::Bottom},
              {"bottomRight", TextAlignment::BottomRight}},
             "text alignment");
}

}  // namespace vigil
