/*
 * Registers an image's color, sprite and raycastTarget as named fields for reflection.
 */
#include "ui/Image.h"

#include "core/ClassBuilder.h"

namespace vigil {

void Image::reflect(ClassBuilder& c) {
  c.field("color", &Image::color_)
      .field("sprite", &Image::sprite_)
      .field("raycastTarget", &Image::raycastTarget_);
}

}  // namespace vigil
