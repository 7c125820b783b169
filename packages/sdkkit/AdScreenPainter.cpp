/*
 * Paints an AdScreen onto a ScreenOverlay in two passes: the filled, visible slots first, then the
 * open full-screen ad above them. Shapes are laid out in reference units, and a Pen bound to one
 * anchor turns them into pixels through the AdScreenLayout built for the current picture size.
 * Nothing is kept between calls, so each paint reflects the screen's state at that moment.
 */
#include "sdkkit/AdScreenPainter.h"

#include <cmath>
#include <string>

#include "sdkkit/AdScreenLayout.h"

namespace vigil::sdk {
namespace {

constexpr Color paper{0.97f, 0.97f, 0.95f, 1};
constexpr Color ink{0.12f, 0.13f, 0.16f, 1};
constexpr Color badge{1.0f, 0.8f, 0.15f, 1};
constexpr Color night{0.05f, 0.06f, 0.09f, 1};
constexpr Color card{0.13f, 0.15f, 0.2f, 1};
constexpr Color mist{0.72f, 0.75f, 0.8f, 1};
constexpr Color shade{0, 0, 0, 0.55f};

// Each SDK's ads wear their own colour, so a glance tells which one served it.
Color accentOf(const std::string& sdk) {
  return sdk == "adnetwork" ? Color{0.12f, 0.62f, 0.38f, 1} : Color{0.16f, 0.42f, 0.85f, 1};
}

// Whole seconds still to go, as a countdown shows them.
std::string secondsText(float seconds) {
  // Rounds up, so 2.3 shows as 3. The small slack keeps float noise from adding a second: 3.0005
  // shows 3, not 4.
  return std::to_string(static_cast<int>(std::ceil(seconds - 1e-3f)));
}

// Draws in reference units placed by one anchor.
class Pen {
 public:
  Pen(ScreenOverlay& overlay, const AdScreenLayout& layout, Vec2 anchor)
      : overlay_(overlay), layout_(layout), anchor_(anchor) {}

  Rect at(const Rect& units) const { return layout_.toPixels(units, anchor_); }
  void fill(const Rect& units, Color color, float rounding = 0) const {
    // Corner radii are given in reference units too, so they need the same scale as the rectangle.
    overlay_.fill(at(units), color, rounding * layout_.scale());
  }
  void sprite(const char* name, const Rect& units, Color color) const {
    overlay_.sprite(name, at(units), color);
  }
  void text(std::string text, const Rect& units, float size, Color color,
            TextAlignment alignment = TextAlignment::Center) const {
    overlay_.text(std::move(text), at(units), size * layout_.scale(), color, alignment);
  }
  // The yellow "Ad" mark every ad carries in a corner.
  void adBadge(Vec2 topLeft, float height) const {
    const Rect r{topLeft, topLeft + Vec2(height * 1.6f, height)};
    fill(r, badge, height * 0.25f);
    text("Ad", r, height * 0.7f, ink);
  }

 private:
  // Held by reference, so a Pen must not outlive the overlay and layout it was made with.
  ScreenOverlay& overlay_;
  const AdScreenLayout& layout_;
  Vec2 anchor_;
};

Rect inset(const Rect& r, float by) {
  return {r.min + Vec2(by), r.max - Vec2(by)};
}

void paintSlot(const AdScreen::Slot& slot, ScreenOverlay& overlay, const AdScreenLayout& layout) {
  const Pen pen(overlay, layout, slot.anchor);
  const Rect r = slot.rect;
  const Vec2 size = r.size();
  // The height is the unit for nearly every size below, which keeps a card's proportions the same
  // at any slot size.
  const float h = size.y;
  const Color accent = accentOf(slot.sdk);
  pen.fill(r, accent);
  // The paper face covers all but a rim 3 units wide, which stays in the accent colour as a
  // border.
  const Rect face = inset(r, 3);
  pen.fill(face, paper);
  const std::string title = AdScreenPainter::formatTitle(slot.format);
  // The shape decides the design, not the format's name: a slot of 600 × 500 passes the limit of
  // 400 and becomes a rectangle, while 640 × 100 stays far below 427 and becomes a banner.
  if (size.y >= 2 * size.x / 3) {
    // A rectangle: a picture, the format and the SDK, and a button to the advertiser.
    pen.fill({face.min, {face.max.x, face.min.y + 0.42f * h}}, accent);
    const Vec2 c{r.center().x, face.min.y + 0.21f * h};
    pen.sprite("star", {c - Vec2(0.14f * h), c + Vec2(0.14f * h)}, paper);
    pen.text(title, {{face.min.x, face.min.y + 0.46f * h}, {face.max.x, face.min.y + 0.6f * h}},
             0.09f * h, ink);
    pen.text(slot.sdk, {{face.min.x, face.min.y + 0.6f * h}, {face.max.x, face.min.y + 0.7f * h}},
             0.06f * h, ink);
    // The button is 0.6 h wide and 0.14 h high, so the rounding of 0.07 h below gives it fully
    // round ends.
    const Rect button{{c.x - 0.3f * h, face.max.y - 0.2f * h},
                      {c.x + 0.3f * h, face.max.y - 0.06f * h}};
    pen.fill(button, accent, 0.07f * h);
    pen.text("Learn more", button, 0.07f * h, paper);
    pen.adBadge(face.min + Vec2(0.03f * h), 0.08f * h);
    return;
  }
  // A banner: an icon, the format and the SDK, and a button, in one strip.
  const Rect icon{face.min + Vec2(0.15f * h), {face.min.x + 0.85f * h, face.max.y - 0.15f * h}};
  pen.fill(icon, accent, 0.12f * h);
  pen.sprite("star", inset(icon, 0.1f * h), paper);
  const Rect button{{face.max.x - 1.9f * h, face.min.y + 0.22f * h},
                    {face.max.x - 0.2f * h, face.max.y - 0.22f * h}};
  pen.fill(button, accent, 0.2f * h);
  pen.text("Open", button, 0.3f * h, paper);
  // The texts run from here to the button's left edge, so their room shrinks as the slot gets
  // narrower for its height.
  const float textLeft = icon.max.x + 0.2f * h;
  pen.text(title, {{textLeft, face.min.y + 0.08f * h}, {button.min.x, face.min.y + 0.55f * h}},
           0.36f * h, ink, TextAlignment::Left);
  pen.text(slot.sdk, {{textLeft, face.min.y + 0.52f * h}, {button.min.x, face.max.y - 0.08f * h}},
           0.24f * h, ink, TextAlignment::Left);
  // The badge is 1.6 × 0.26 h = 0.416 h wide, so starting 0.42 h from the right edge keeps it just
  // inside the face.
  pen.adBadge({face.max.x - 0.42f * h, face.min.y}, 0.26f * h);
}

void paintOverlay(const AdScreen::Overlay& ad, ScreenOverlay& overlay,
                  const AdScreenLayout& layout) {
  // The ad covers the game completely, whatever the picture's shape.
  overlay.fill({{0, 0}, overlay.size()}, night);

  // Three pens with different anchors follow: the card stays centred, the reward pill keeps to the
  // top left and the close button to the top right, whatever the picture's shape.
  const Pen middle(overlay, layout, {0.5f, 0.5f});
  const Vec2 c{AdScreen::width / 2, AdScreen::height / 2};
  // The card is 1240 × 660 units, from (340, 210) to (1580, 870).
  const Rect box{c - Vec2(620, 330), c + Vec2(620, 330)};
  const Color accent = accentOf(ad.sdk);
  middle.fill(box, card, 28);
  middle.fill({box.min, {box.max.x, box.min.y + 230}}, accent, 28);
  // The header above is rounded at all four corners by 28. This square strip over its lowest 30
  // units fills in the bottom two, so the header meets the card in a straight edge.
  middle.fill({{box.min.x, box.min.y + 200}, {box.max.x, box.min.y + 230}}, accent);
  middle.sprite("star", {{c.x - 80, box.min.y + 35}, {c.x + 80, box.min.y + 195}}, paper);
  middle.text(AdScreenPainter::formatTitle(ad.format),
              {{box.min.x, box.min.y + 250}, {box.max.x, box.min.y + 380}}, 96, Color::white());
  // Falls back to the SDK's name when the ad came without a network.
  middle.text(ad.network.empty() ? ad.sdk : ad.network,
              {{box.min.x, box.min.y + 380}, {box.max.x, box.min.y + 450}}, 46, mist);
  middle.text("Tap the ad to visit the advertiser",
              {{box.min.x, box.min.y + 455}, {box.max.x, box.min.y + 505}}, 32, mist);
  const Rect button{{c.x - 200, box.max.y - 125}, {c.x + 200, box.max.y - 40}};
  middle.fill(button, accent, 42);
  middle.text("Learn more", button, 46, Color::white());
  middle.adBadge(box.min + Vec2(24), 50);

  const Pen corner(overlay, layout, {0, 0});
  // Set only for an ad that offers a reward, so other formats get no pill at all.
  if (ad.rewardSecondsLeft) {
    const Rect pill{{24, 24}, {520, 104}};
    corner.fill(pill, shade, 40);
    // Zero means the reward has been earned or is due, and the countdown gives way to the check
    // mark.
    if (*ad.rewardSecondsLeft > 0) {
      corner.text("Reward in " + secondsText(*ad.rewardSecondsLeft) + " s", pill, 46,
                  Color::white());
    } else {
      corner.sprite("check", {{44, 34}, {104, 94}}, badge);
      corner.text("Reward earned", {{104, 24}, {520, 104}}, 46, Color::white());
    }
  }

  // This must be the anchor that AdScreenLayout::overlayPoint uses, or presses would miss the
  // drawn button on pictures that are not 16:9.
  const Pen close(overlay, layout, AdScreenLayout::closeButtonAnchor);
  const Rect x = ad.closeButton;
  close.sprite("circle", x, shade);
  if (ad.closeSecondsLeft > 0) {
    close.sprite("ring", inset(x, 6), mist);
    close.text(secondsText(ad.closeSecondsLeft), x, 40, mist);
  } else {
    close.sprite("cross", inset(x, 14), Color::white());
  }
}

}  // namespace

// A format without a title here is shown under its own raw name.
std::string AdScreenPainter::formatTitle(const std::string& format) {
  if (format == "interstitial") return "Interstitial";
  if (format == "rewarded") return "Rewarded video";
  if (format == "app_open") return "App open";
  if (format == "banner") return "Banner";
  if (format == "mrec") return "Medium rectangle";
  return format;
}

void AdScreenPainter::paint(const AdScreen& screen, ScreenOverlay& overlay) {
  const AdScreenLayout layout(overlay.size());
  // The slots come in order of their ids, so where two overlap the one placed later is painted on
  // top.
  for (const AdScreen::Slot& slot : screen.slots()) {
    if (slot.visible && slot.filled) paintSlot(slot, overlay, layout);
  }
  // Over the banners, as the ad's own window would be.
  if (const auto ad = screen.overlay()) paintOverlay(*ad, overlay, layout);
}

}  // namespace vigil::sdk
