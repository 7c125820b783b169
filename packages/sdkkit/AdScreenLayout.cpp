/*
 * Converts by measuring each point from its anchor, so toUnits undoes toPixels only when both are
 * given the same anchor.
 */
#include "sdkkit/AdScreenLayout.h"

#include <algorithm>
#include <cmath>

namespace vigil::sdk {
namespace {

constexpr Vec2 reference{AdScreen::width, AdScreen::height};

}  // namespace

// The scale is the geometric mean of both ratios: 3840 × 1080 gives sqrt(2 × 1), about 1.41.
AdScreenLayout::AdScreenLayout(Vec2 picture)
    : picture_(std::max(picture.x, 1.0f), std::max(picture.y, 1.0f)),
      scale_(std::sqrt(picture_.x / reference.x * picture_.y / reference.y)) {}

Vec2 AdScreenLayout::toPixels(Vec2 units, Vec2 anchor) const {
  return anchor * picture_ + (units - anchor * reference) * scale_;
}

Rect AdScreenLayout::toPixels(const Rect& units, Vec2 anchor) const {
  return {toPixels(units.min, anchor), toPixels(units.max, anchor)};
}

Vec2 AdScreenLayout::toUnits(Vec2 pixels, Vec2 anchor) const {
  return anchor * reference + (pixels - anchor * picture_) / scale_;
}

}  // namespace vigil::sdk
