// The ads drawn in a real window, on a private X server with Mesa's software renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "AdsFixture.h"
#include "XvfbDisplay.h"
#include "app/Window.h"
#include "render/Camera.h"
#include "render/FontLocator.h"
#include "render/RenderSystem.h"
#include "sdkkit/AdScreenLayout.h"

namespace vigil::test {
namespace {

// The window, the renderer's view, the screen size sent to the app and the layout all take these
// two numbers, and at() uses the width as its row length, so one pixel of the read-back image is
// one unit of a layout rectangle.
constexpr int width = 640;
constexpr int height = 360;

class AdWindow : public AdsFixture {
 protected:
  void SetUp() override {
    // A machine without the X server skips these tests, while an installed server that does not
    // run fails them on the next line.
    if (!display.installed()) GTEST_SKIP() << display.problem();
    ASSERT_TRUE(display.running()) << display.problem();
    std::string error;
    window = Window::open({"ads", width, height}, &error);
    ASSERT_TRUE(window) << error;
    const auto font = FontLocator::find("DejaVuSans.ttf", &error);
    ASSERT_TRUE(font) << error;
    RenderOptions options;
    options.samples = 1;
    options.shadowMapSize = 256;
    options.font = *font;
    render = std::make_unique<RenderSystem>(t.engine(), options);
    render->setViewSize(width, height);
    // The screen size is queued before the scene with the ad service loads, so the app works with
    // the window's size from the start.
    t.app().input().push(InputEvent::screenSize(width, height));
    start();
    // The game behind the ads: a camera clearing to pure green.
    auto& camera = t.engine().createObject("Camera").addComponent<Camera>();
    camera.clear = CameraClear::SolidColor;
    camera.background = {0, 1, 0, 1};
  }
  // Releases in the reverse order of SetUp, the renderer before the window it was made after. Both
  // resets do nothing on a null pointer, which is what a skipped SetUp leaves behind.
  void TearDown() override {
    render.reset();
    window.reset();
  }

  // The pixel helpers below read the copy taken here, so call this after each change to the screen
  // and before checking it.
  void frame() {
    t.step();
    rgba = render->pixels();
  }
  Vec3 at(Vec2 p) const {
    // Four bytes a pixel, row after row, with fractions cut off: {2.5, 1.5} gives (1 * 640 + 2) *
    // 4 = 2568. The point must lie inside the view.
    const size_t i = (static_cast<size_t>(p.y) * width + static_cast<size_t>(p.x)) * 4;
    return Vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
  }
  static Rect inset(const Rect& r) { return {r.min + Vec2(1), r.max - Vec2(1)}; }
  static bool green(Vec3 c) { return c.g > 0.9f && c.r < 0.1f && c.b < 0.1f; }
  // How many pixels of the rectangle are the game's green.
  int greenIn(const Rect& r) const {
    int n = 0;
    // The bounds are cut to whole pixels and the far edge is left out, so the whole view counts
    // 640 * 360 = 230400 pixels, each sampled at its centre.
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
      for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
        n += green(at({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
      }
    }
    return n;
  }
  // How many pixels of the rectangle are near white.
  int whiteIn(const Rect& r) const {
    int n = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y) {
      for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
        const Vec3 c = at({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
        n += c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
      }
    }
    return n;
  }

  // Declared before the window and the renderer, so it is constructed before them and destroyed
  // after them.
  XvfbDisplay display;
  std::unique_ptr<Window> window;
  std::unique_ptr<RenderSystem> render;
  std::vector<uint8_t> rgba;
  const sdk::AdScreenLayout layout{{width, height}};
};

TEST_F(AdWindow, BannersDrawAtTheirPlacesAndAFullScreenAdCoversTheGame) {
  const int banner = screen().place("adnetwork", "banner", {320, 50}, {0.5f, 1});
  const int mrec = screen().place("mediation", "mrec", {300, 250}, {0, 0.5f});
  // The slots are set visible and filled by hand, so no SDK has to load an ad first.
  for (const int slot : {banner, mrec}) {
    screen().setVisible(slot, true);
    screen().setFilled(slot, true);
  }
  frame();
  const Rect whole{{0, 0}, {width, height}};
  const auto slots = screen().slots();
  const Rect bannerRect = layout.slotRect(slots[0]), mrecRect = layout.slotRect(slots[1]);
  // Inside by a pixel, where no edge is shared with the game.
  EXPECT_EQ(greenIn(inset(bannerRect)), 0);
  EXPECT_EQ(greenIn(inset(mrecRect)), 0);
  EXPECT_GT(whiteIn(bannerRect), bannerRect.size().x * bannerRect.size().y / 3)
      << "the banner's light card";
  // The tolerance is 1% of 230400, or 2304 pixels, which leaves room for edge pixels that are
  // neither clearly ad nor clearly game. The sum also needs the two ads not to overlap.
  const float area = static_cast<float>(width * height);
  EXPECT_NEAR(
      static_cast<float>(greenIn(whole)),
      area - bannerRect.size().x * bannerRect.size().y - mrecRect.size().x * mrecRect.size().y,
      0.01f * area)
      << "the game shows everywhere else";

  sdk::AdScreen::FullScreenAd ad;
  ad.sdk = "mediation";
  ad.network = "Stand-in Exchange";
  ad.format = "interstitial";
  ASSERT_TRUE(screen().open(std::move(ad)));
  frame();
  EXPECT_EQ(greenIn(whole), 0);
  const Rect close = layout.closeButton(*screen().overlay());
  EXPECT_GT(whiteIn(close), 20) << "the cross of the close button";

  screen().close();
  frame();
  // The two banner slots are still placed, so the game gets back over 184320 of its pixels and not
  // the full view.
  EXPECT_GT(greenIn(whole), 0.8f * area);
}

}  // namespace
}  // namespace vigil::test
