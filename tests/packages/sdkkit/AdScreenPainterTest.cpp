/*
 * Paints an ad screen into an overlay and inspects the list of shapes that comes out, so no pixels
 * are needed. Slots and full-screen ads are set up on the screen, paint() collects the shapes, and
 * the helpers pick out texts and sprites by name. The picture is 1280x720, so positions have to
 * pass through the layout's scaling before they can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sdkkit/AdScreenLayout.h"
#include "sdkkit/AdScreenPainter.h"

namespace vigil::sdk {
namespace {

using Shape = ScreenOverlay::Shape;

// The small margin absorbs rounding from the scaling, so a shape that exactly fills its place
// still counts as inside.
bool inside(const Rect& inner, const Rect& outer) {
  constexpr float e = 0.01f;
  return inner.min.x >= outer.min.x - e && inner.min.y >= outer.min.y - e &&
         inner.max.x <= outer.max.x + e && inner.max.y <= outer.max.y + e;
}

class Painted : public testing::Test {
 protected:
  // Has to be called again after each change to the screen, because the helpers below read the
  // shapes of the last collection.
  const std::vector<Shape>& paint() {
    overlay.addPainter("ads", [this](ScreenOverlay& o) { AdScreenPainter::paint(screen, o); });
    return overlay.collect(picture);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const Shape& s : overlay.shapes()) {
      if (s.kind == Shape::Kind::Text) out.push_back(s.name);
    }
    return out;
  }
  bool hasText(const std::string& text) const {
    const auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
  // The sprites drawn inside the rectangle.
  std::vector<std::string> spritesIn(const Rect& r) const {
    std::vector<std::string> out;
    // Only sprites that lie wholly within the rectangle count, which leaves out anything larger
    // drawn behind it.
    for (const Shape& s : overlay.shapes()) {
      if (s.kind == Shape::Kind::Sprite && inside(s.rect, r)) out.push_back(s.name);
    }
    return out;
  }

  const Vec2 picture{1280, 720};
  const AdScreenLayout layout{picture};
  AdScreen screen{-1};
  ScreenOverlay overlay;
};

TEST_F(Painted, OnlyVisibleSlotsWithAnAdAreDrawnAndEachStaysInItsPlace) {
  // Each slot lacks one of the two conditions: this one has an ad but is not visible, the other is
  // visible but has no ad. Neither may draw anything.
  const int hidden = screen.place("mediation", "banner", {320, 50}, {0.5f, 0});
  screen.setFilled(hidden, true);
  const int empty = screen.place("mediation", "mrec", {300, 250}, {0, 1});
  screen.setVisible(empty, true);
  EXPECT_TRUE(paint().empty());

  screen.setVisible(hidden, true);
  screen.setFilled(empty, true);
  paint();
  const auto slots = screen.slots();
  const Rect banner = layout.slotRect(slots[0]), mrec = layout.slotRect(slots[1]);
  ASSERT_FALSE(overlay.shapes().empty());
  for (const Shape& s : overlay.shapes()) {
    EXPECT_TRUE(inside(s.rect, banner) || inside(s.rect, mrec)) << s.name;
  }
  EXPECT_EQ(overlay.shapes().front().rect, banner) << "the banner's card fills its slot";
  EXPECT_TRUE(hasText("Banner"));
  EXPECT_TRUE(hasText("Medium rectangle"));
}

TEST_F(Painted, AFullScreenAdCoversThePictureWithItsNameCountdownAndCloseButton) {
  screen.place("mediation", "banner", {320, 50}, {0.5f, 0});
  AdScreen::FullScreenAd ad;
  ad.sdk = "mediation";
  ad.network = "Stand-in Exchange";
  ad.format = "rewarded";
  ad.rewardAfter = 5;
  ad.closeButtonDelay = 2;
  ASSERT_TRUE(screen.open(std::move(ad)));
  // After 0.5 s, 4.5 s remain until the reward and 1.5 s until the close button works. Both are
  // rounded up, to 5 and 2.
  screen.advance(0.5);
  paint();
  ASSERT_FALSE(overlay.shapes().empty());
  EXPECT_EQ(overlay.shapes().front().rect, (Rect{{0, 0}, picture}));
  EXPECT_EQ(overlay.shapes().front().color.a, 1) << "nothing of the game shows through";
  EXPECT_TRUE(hasText("Rewarded video"));
  EXPECT_TRUE(hasText("Stand-in Exchange"));
  EXPECT_TRUE(hasText("Reward in 5 s"));
  const Rect close = layout.closeButton(*screen.overlay());
  EXPECT_TRUE(hasText("2")) << "the seconds until the ad may be closed";
  EXPECT_EQ(spritesIn(close), (std::vector<std::string>{"circle", "ring"}));

  // At 2.5 s the close delay of 2 s is over, so a cross takes the place of the ring. The reward
  // still needs 2.5 s, shown as 3.
  screen.advance(2.5);
  paint();
  EXPECT_TRUE(hasText("Reward in 3 s"));
  EXPECT_EQ(spritesIn(close), (std::vector<std::string>{"circle", "cross"}));
  // The time is absolute, not a further 5 s: at 5 the reward is just due.
  screen.advance(5);
  paint();
  EXPECT_TRUE(hasText("Reward earned"));
}

}  // namespace
}  // namespace vigil::sdk
