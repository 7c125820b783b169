#pragma once

#include "math/Types.h"
#include "sdkkit/AdScreen.h"
#include "ui/Rect.h"

namespace vigil::sdk {

// Where the ad screen's reference units lie in a picture of any size. Everything is scaled
// like a UI canvas (the width's and the height's ratio blended half and half) and keeps its
// place by its anchor: a banner anchored to the bottom centre stays there, the close button
// stays at the top-right corner. Presses on a full-screen ad come back through the close
// button's anchor, so the button takes presses exactly where it is drawn.
class AdScreenLayout {
 public:
  static constexpr Vec2 closeButtonAnchor{1, 0};

  // The picture in pixels; a size of 0 counts as 1.
  explicit AdScreenLayout(Vec2 picture);

  Vec2 picture() const { return picture_; }
  // Pixels per reference unit.
  float scale() const { return scale_; }

  Vec2 toPixels(Vec2 units, Vec2 anchor) const;
  Rect toPixels(const Rect& units, Vec2 anchor) const;
  Vec2 toUnits(Vec2 pixels, Vec2 anchor) const;

  Rect slotRect(const AdScreen::Slot& slot) const { return toPixels(slot.rect, slot.anchor); }
  Rect closeButton(const AdScreen::Overlay& overlay) const {
    return toPixels(overlay.closeButton, closeButtonAnchor);
  }
  // The point on a full-screen ad that a press at these pixels is, for AdScreen::press.
  Vec2 overlayPoint(Vec2 pixels) const { return toUnits(pixels, closeButtonAnchor); }

 private:
  Vec2 picture_;
  float scale_;
};

}  // namespace vigil::sdk
