/*
 * Draws widgets and overlay shapes as rectangles, sprites and text into ImGui's background draw
 * list. Both paint() entry points end in the same sprite and text helpers, so canvases and
 * overlays share the fallback for unknown sprites and the line breaking. Drawing order is stacking
 * order: what is added later covers what came before, within a widget as well as between shapes.
 * The set of unknown sprite names lives in the painter and outlasts a single call.
 */
#include "render/CanvasPainter.h"

#include <imgui.h>

#include <algorithm>
#include <vector>

#include "core/GameObject.h"
#include "core/Log.h"
#include "render/ImGuiLayer.h"
#include "render/SpritePainter.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/UiSystem.h"
#include "ui/Widget.h"

namespace vigil {
namespace {

ImU32 toImGui(const Color& c, float shade = 1.0f, float alpha = 1.0f) {
  // Shade scales only the colour channels and alpha only the opacity; clamping follows the
  // multiplication, so a channel above 1 can still be full after shading.
  return ImGui::ColorConvertFloat4ToU32(
      ImVec4(std::clamp(c.r * shade, 0.0f, 1.0f), std::clamp(c.g * shade, 0.0f, 1.0f),
             std::clamp(c.b * shade, 0.0f, 1.0f), std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

ImVec2 toImGui(Vec2 v) {
  return ImVec2(v.x, v.y);
}

// Where along a free span an alignment puts the content: 0 start, 0.5 middle, 1 end.
Vec2 alignmentOf(TextAlignment a) {
  // Relies on the enum running row by row, three columns each: value 5 gives column 2 and row 1,
  // so (1, 0.5), right and middle.
  const int i = static_cast<int>(a);
  return Vec2(0.5f * static_cast<float>(i % 3), 0.5f * static_cast<float>(i / 3));
}

// One laid-out line. The pointers refer into the string being painted, so it must stay unchanged
// until the lines are drawn.
struct Line {
  const char* begin;
  const char* end;
  float width;
};

}  // namespace

void CanvasPainter::paint(const UiSystem& ui) {
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (const Canvas* canvas : ui.canvases()) {
    canvas->forEachWidget([&](const Widget& w) { paintWidget(list, w); });
  }
}

void CanvasPainter::paintWidget(ImDrawList& list, const Widget& w) {
  const ImVec2 min = toImGui(w.rect.min), max = toImGui(w.rect.max);
  float shade = 1.0f, alpha = 1.0f;
  if (w.button) {
    // Both effects reach only the image branch below; a slider's bar and the widget's text keep
    // their own colours.
    if (!w.button->interactable()) alpha = 0.5f;
    if (w.button->pressed()) shade = 0.72f;
  }
  // Tested before the image, so an image on a slider lends its colour and its sprite is not drawn.
  if (w.slider) {
    // A bar: the image's colour fills the part up to the value over a dark track.
    const Color fill = w.image ? w.image->color() : Color{1.0f, 0.78f, 0.2f, 1.0f};
    const float rounding = 0.5f * std::min(max.y - min.y, max.x - min.x);
    list.AddRectFilled(min, max, toImGui(Color{0, 0, 0, 0.45f * fill.a}), rounding);
    // A bar from x = 100 to 300 at value 0.25 ends at 150. A fill of half a pixel or less is left
    // out.
    const float end = min.x + (max.x - min.x) * w.slider->normalizedValue();
    if (end > min.x + 0.5f) list.AddRectFilled(min, ImVec2(end, max.y), toImGui(fill), rounding);
  } else if (w.image) {
    const std::string& sprite = w.image->sprite();
    const ImU32 color = toImGui(w.image->color(), shade, alpha);
    if (sprite.empty()) {
      list.AddRectFilled(min, max, color);
    } else {
      paintSprite(list, sprite, w.rect, color, "the image on '" + w.object->path() + "'");
    }
  }
  if (w.text) paintText(list, w, *w.text);
}

void CanvasPainter::paint(const std::vector<ScreenOverlay::Shape>& shapes) {
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  using Kind = ScreenOverlay::Shape::Kind;
  for (const ScreenOverlay::Shape& s : shapes) {
    switch (s.kind) {
      case Kind::Fill:
        list.AddRectFilled(toImGui(s.rect.min), toImGui(s.rect.max), toImGui(s.color), s.rounding);
        break;
      case Kind::Sprite:
        paintSprite(list, s.name, s.rect, toImGui(s.color), "the screen overlay");
        break;
      case Kind::Text:
        paintText(list, s.name, s.rect, s.pixels, s.color, s.alignment);
        break;
    }
  }
}

void CanvasPainter::paintSprite(ImDrawList& list, const std::string& sprite, const Rect& rect,
                                unsigned color, const std::string& who) {
  if (SpritePainter::draw(list, sprite, rect, color)) return;
  list.AddRectFilled(toImGui(rect.min), toImGui(rect.max), color);
  // insert() reports true only for a new name, so each missing sprite is logged once, naming
  // whoever used it first, while the rectangle is drawn every time.
  if (unknownSprites_.insert(sprite).second) {
    Log::warning(who + " names no sprite '" + sprite + "'; drawn as a rectangle");
  }
}

void CanvasPainter::paintText(ImDrawList& list, const Widget& w, const Text& text) {
  paintText(list, text.text(), w.rect, text.fontSize() * w.scale, text.color(), text.alignment());
}

void CanvasPainter::paintText(ImDrawList& list, const std::string& s, const Rect& rect,
                              float pixels, Color c, TextAlignment alignment) {
  if (s.empty() || pixels < 1.0f) return;
  ImFont* font = fonts_.font(pixels);
  // The wrap call takes a factor relative to the font's own size, while measuring and drawing take
  // pixels: text of 30 pixels from a font of size 20 wraps at scale 1.5.
  const float scale = pixels / font->FontSize;
  const Vec2 box = rect.size();
  // Break into the file's lines, then wrap each at the rectangle's width.
  std::vector<Line> lines;
  const char* at = s.data();
  const char* const end = s.data() + s.size();
  // Each pass handles one line of the source text. The inner loop runs at least once, so an empty
  // line still takes up height: "a\n\nb" yields three lines.
  for (;;) {
    const char* stop = std::find(at, end, '\n');
    const char* from = at;
    do {
      const char* wrap = box.x > 0 ? font->CalcWordWrapPositionA(scale, from, stop, box.x) : stop;
      // Without a forced step forward the inner loop would never end when nothing fits. The limit
      // at stop keeps an empty line empty.
      if (wrap == from) wrap = std::min(from + 1, stop);  // one glyph wider than the box
      const float width = font->CalcTextSizeA(pixels, FLT_MAX, 0, from, wrap).x;
      lines.push_back({from, wrap, width});
      // Spaces at the break are skipped next, so a wrapped line does not start indented and they
      // do not count in its width.
      from = wrap;
      while (from < stop && *from == ' ') ++from;
    } while (from < stop);
    if (stop == end) break;
    at = stop + 1;
  }
  const float lineHeight = pixels * 1.15f;
  const Vec2 align = alignmentOf(alignment);
  // The block is placed by its total height, then the text is centred in its line. For a box 100
  // high and two lines of 20 pixels, the line height is 23, the free space 54, and middle
  // alignment starts 27 + 1.5 = 28.5 below the top. Text taller than the box makes the free space
  // negative and, in the middle, sticks out equally at both ends.
  float y = rect.min.y + (box.y - lineHeight * static_cast<float>(lines.size())) * align.y +
            (lineHeight - pixels) * 0.5f;
  // Light text gets a faint shadow, so it reads over a bright sky as well as a dark street.
  const bool shadow = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.5f;
  const float drop = std::max(1.0f, pixels * 0.05f);
  for (const Line& line : lines) {
    // Each line is aligned by its own width, so centred lines of different lengths start at
    // different x.
    const float x = rect.min.x + (box.x - line.width) * align.x;
    if (shadow) {
      // Added before the text so that it lies beneath, with its opacity tied to the text's so both
      // fade together.
      list.AddText(font, pixels, ImVec2(x + drop, y + drop), toImGui(Color{0, 0, 0, 0.35f * c.a}),
                   line.begin, line.end);
    }
    list.AddText(font, pixels, ImVec2(x, y), toImGui(c), line.begin, line.end);
    y += lineHeight;
  }
}

}  // namespace vigil
