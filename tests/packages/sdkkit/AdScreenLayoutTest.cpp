/*
 * Compares the ad layout for pictures of several shapes with rectangles worked out by hand, in
 * both directions: from ad units to pixels for drawing, and from pixels back to units for presses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sdkkit/AdScreenLayout.h"

namespace vigil::sdk {
namespace {

void expectNear(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.min.x, want.min.x, 0.01f);
  EXPECT_NEAR(got.min.y, want.min.y, 0.01f);
  EXPECT_NEAR(got.max.x, want.max.x, 0.01f);
  EXPECT_NEAR(got.max.y, want.max.y, 0.01f);
}

// Ads keep their size relative to the picture like a canvas and their places by their anchors,
// and presses come back to the units the close button is tested in.
TEST(AdScreenLayout, ScalesLikeACanvasAndKeepsEveryAdAtItsAnchor) {
  struct Case {
    Vec2 picture;
    float scale;
  };
  // The scale is the geometric mean of the width and height ratios to 1920x1080. For 1440x1080
  // these are 0.75 and 1, which gives the root of 0.75.
  for (const Case& c :
       {Case{{1920, 1080}, 1}, Case{{1280, 720}, 2.0f / 3}, Case{{1440, 1080}, std::sqrt(0.75f)},
        Case{{2592, 1080}, std::sqrt(1.35f)}}) {
    SCOPED_TRACE(testing::Message() << c.picture.x << "x" << c.picture.y);
    const AdScreenLayout layout(c.picture);
    EXPECT_NEAR(layout.scale(), c.scale, 1e-5f);
    const float s = c.scale;
    const Vec2 p = c.picture;

    AdScreen screen(-1);
    screen.place("sdk", "banner", {320, 50}, {0.5f, 1});
    screen.place("sdk", "mrec", {300, 250}, {0, 1});
    const auto slots = screen.slots();
    // Sizes given to place() count double in screen units, so a 320x50 banner is 640x100 before
    // scaling.
    const float bw = 640 * s, bh = 100 * s, mw = 600 * s, mh = 500 * s;
    expectNear(layout.slotRect(slots[0]), {{(p.x - bw) / 2, p.y - bh}, {(p.x + bw) / 2, p.y}});
    expectNear(layout.slotRect(slots[1]), {{0, p.y - mh}, {mw, p.y}});

    AdScreen::Overlay overlay;
    overlay.closeButton = AdScreen::closeButtonRect();
    const Rect x = layout.closeButton(overlay);
    // The button is 80 units square and stays 24 units from the top and right edges.
    expectNear(x, {{p.x - 104 * s, 24 * s}, {p.x - 24 * s, 104 * s}});
    const Vec2 back = layout.overlayPoint(x.center());
    EXPECT_NEAR(back.x, overlay.closeButton.center().x, 0.01f);
    EXPECT_NEAR(back.y, overlay.closeButton.center().y, 0.01f);
    // Two pixels outside the corner must still miss after the conversion.
    EXPECT_FALSE(overlay.closeButton.contains(layout.overlayPoint(x.min - Vec2(2))));
  }
}

}  // namespace
}  // namespace vigil::sdk
