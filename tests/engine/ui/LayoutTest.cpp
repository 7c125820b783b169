/*
 * Checks the geometry of the UI: the canvas scale for a screen size, the screen rectangles of
 * nested elements, and the order in which widgets are visited. The Layout fixture changes the
 * screen size through input events, and the tests compare rectangles in pixels with values worked
 * out from anchors, pivots, offsets and sizes. The second test also presses a button at each size,
 * which ties hit testing to the same layout.
 */
#include <cmath>

#include "UiFixture.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/UiSystem.h"

namespace vigil::test {
namespace {

class Layout : public UiTest {
 protected:
  // The size arrives as an input event, so a frame must run before any scale or rectangle is read.
  void setScreen(int width, int height) {
    input.push(InputEvent::screenSize(width, height));
    app.step();
  }
  Rect rectOf(const std::string& path) {
    return *object(path).getComponent<RectTransform>()->screenRect();
  }
};

// Allows a thousandth of a pixel for float rounding. min is the top-left corner, as y grows
// downwards.
void expectRect(const Rect& actual, Vec2 min, Vec2 max) {
  EXPECT_NEAR(actual.min.x, min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, min.y, 1e-3f);
  EXPECT_NEAR(actual.max.x, max.x, 1e-3f);
  EXPECT_NEAR(actual.max.y, max.y, 1e-3f);
}

TEST_F(Layout, TheScaleBlendsTheWidthAndHeightRatiosByMatch) {
  load();
  auto* canvas = object("Canvas").getComponent<Canvas>();
  struct Case {
    int width, height;
    float match, scale;
  };
  // Ratios are against 1920x1080. Match 0 takes the width ratio, 1 the height ratio, and values
  // between blend them as powers: 1920x540 has ratios 1 and 0.5, so a match of 0.5 gives sqrt(1 *
  // 0.5).
  const Case cases[] = {
      {1920, 1080, 0.5f, 1},
      {960, 540, 0, 0.5f},
      {960, 540, 1, 0.5f},
      {1920, 540, 0, 1},
      {1920, 540, 1, 0.5f},
      {1920, 540, 0.5f, std::sqrt(0.5f)},
      {3840, 1080, 0.5f, std::sqrt(2.0f)},
  };
  for (const Case& c : cases) {
    setScreen(c.width, c.height);
    canvas->setMatch(c.match);
    // No frame runs between setMatch and this line, so scale() must reflect the new match at once.
    EXPECT_NEAR(canvas->scale(), c.scale, 1e-6f) << c.width << "x" << c.height << " " << c.match;
  }
}

// A panel stretched over the canvas with a 50-unit margin, and in it a 200x100 badge pinned to
// the top-right corner by its own top-right corner, 10 units in from each edge.
TEST_F(Layout, NestedRectsFollowTheirAnchorsPivotsAndTheCanvasScale) {
  load([](Scene& s) {
    GameObject& panel = s.createObject("Panel", s.find("Canvas"));
    auto& p = panel.addComponent<RectTransform>();
    p.setAnchors({0, 0}, {1, 1});
    // Size is added to the span between the anchors: 1920 - 100 = 1820 wide, which leaves 50 on
    // each side.
    p.setSize({-100, -100});
    GameObject& badge = s.createObject("Badge", &panel);
    auto& b = badge.addComponent<RectTransform>();
    b.setAnchors({1, 0}, {1, 0});
    b.setPivot({1, 0});
    // Negative x moves left and positive y moves down, both inwards from the panel's top-right
    // corner.
    b.setOffset({-10, 10});
    b.setSize({200, 100});
    badge.addComponent<Button>().bind(*s.find("Shop"), "Shop", "Open");
  });
  struct Screen {
    int width, height;
    float scale;
  };
  for (const Screen sc :
       {Screen{1920, 1080, 1}, Screen{960, 540, 0.5f}, Screen{2880, 1620, 1.5f}}) {
    setScreen(sc.width, sc.height);
    const auto w = static_cast<float>(sc.width), h = static_cast<float>(sc.height), s = sc.scale;
    expectRect(rectOf("Canvas/Panel"), {50 * s, 50 * s}, {w - 50 * s, h - 50 * s});
    // At 1920 wide the right edge is 1920 - 50 - 10 = 1860 and the left 200 less, 1660; the top is
    // 50 + 10 = 60. At scale 0.5 on a 960 screen this becomes 830 to 930 across and 30 to 80 down.
    expectRect(rectOf("Canvas/Panel/Badge"), {w - 260 * s, 60 * s}, {w - 60 * s, 160 * s});
    EXPECT_TRUE(input.pressButton("Canvas/Panel/Badge")) << sc.width;
  }
  EXPECT_EQ(calls().size(), 3u);
}

TEST_F(Layout, WidgetsAreVisitedInDrawOrderWithTheirComponents) {
  load([](Scene& s) {
    button(s, "Canvas", "Play", {0, 0});
    // Has no RectTransform of its own and is expected to fill its parent's rectangle, as checked
    // below.
    s.createObject("Title", s.find("Canvas/Play")).addComponent<Text>().setText("Play");
    s.createObject("Hidden", s.find("Canvas")).addComponent<Image>();
    s.createObject("Switched", s.find("Canvas")).addComponent<Image>().setEnabled(false);
    // Carries nothing to draw, so it must not show up in the list.
    s.createObject("Plain", s.find("Canvas"));
    s.createObject("Loading", s.find("Canvas")).addComponent<Slider>();
  });
  object("Canvas/Hidden").setActive(false);
  std::vector<std::string> seen;
  const Widget* play = nullptr;
  std::vector<Widget> widgets;
  // Copies all widgets before pointing into the vector: a pointer taken while it still grows could
  // dangle after a reallocation.
  object("Canvas").getComponent<Canvas>()->forEachWidget(
      [&](const Widget& w) { widgets.push_back(w); });
  for (const Widget& w : widgets) {
    seen.push_back(w.object->name());
    if (w.object->name() == "Play") play = &w;
  }
  // A parent comes before its child, and the child before the parent's next sibling. The inactive,
  // disabled and empty objects are left out.
  EXPECT_EQ(seen, (std::vector<std::string>{"Play", "Title", "Loading"}));
  ASSERT_NE(play, nullptr);
  EXPECT_NE(play->button, nullptr);
  EXPECT_NE(play->image, nullptr);
  EXPECT_EQ(play->text, nullptr);
  // A 200x100 button centred on 960, 540.
  expectRect(play->rect, {860, 490}, {1060, 590});
  EXPECT_EQ(widgets[1].text->text(), "Play");
  expectRect(widgets[1].rect, {860, 490}, {1060, 590});
  EXPECT_NE(widgets[2].slider, nullptr);
  EXPECT_EQ(app.app().ui().canvases(),
            (std::vector<Canvas*>{object("Canvas").getComponent<Canvas>()}));
}

}  // namespace
}  // namespace vigil::test
