/*
 * Draws named pictures as ImGui shapes. The name picks a case in draw, which places its points as
 * fractions of a rectangle, so a picture scales with its box. "rounded" fills the whole rectangle,
 * while the others keep their proportions inside its centred square. The list of names and the
 * cases in draw are separate, so a new sprite must be added to both.
 */
#include "render/SpritePainter.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vigil {
namespace {

// Maps fractions of the rectangle to pixels, with v growing downwards: (0, 0) is the min corner,
// (1, 1) the max corner and (0.5, 0.5) the centre.
ImVec2 at(const Rect& r, float u, float v) {
  return ImVec2(r.min.x + u * (r.max.x - r.min.x), r.min.y + v * (r.max.y - r.min.y));
}

// The colour with its alpha scaled and its RGB multiplied by `shade`.
ImU32 tone(ImU32 color, float shade, float alpha = 1.0f) {
  // Shade may exceed 1: with 1.5, a channel of 0.5 becomes 0.75, while one of 0.8 would reach 1.2
  // and is held at 1.
  ImVec4 c = ImGui::ColorConvertU32ToFloat4(color);
  return ImGui::ColorConvertFloat4ToU32(ImVec4(std::min(c.x * shade, 1.0f),
                                               std::min(c.y * shade, 1.0f),
                                               std::min(c.z * shade, 1.0f), c.w * alpha));
}

// The largest square centred in the rectangle.
Rect square(const Rect& r) {
  // The shorter side decides: a 40 by 20 rectangle gives half = 10, a 20 by 20 square.
  const Vec2 c = r.center();
  const float half = 0.5f * std::min(r.size().x, r.size().y);
  return {c - Vec2(half), c + Vec2(half)};
}

void star(ImDrawList& list, const Rect& r, ImU32 color) {
  const Rect s = square(r);
  const Vec2 c = s.center();
  const float outer = 0.5f * s.size().x, inner = outer * 0.45f;
  ImVec2 points[10];
  for (int i = 0; i < 10; ++i) {
    // Point 0 lies at -90 degrees, which is up because y grows downwards, and each step adds 36
    // degrees. Even points are the tips, odd ones the notches between them.
    const float a = std::numbers::pi_v<float> * (static_cast<float>(i) / 5.0f - 0.5f);
    const float radius = i % 2 == 0 ? outer : inner;
    points[i] = ImVec2(c.x + radius * std::cos(a), c.y + radius * std::sin(a));
  }
  // The polygon is not convex: fill it as triangles around the centre.
  for (int i = 0; i < 10; ++i) {
    // The remainder closes the outline: point 9 joins back to point 0.
    list.AddTriangleFilled(ImVec2(c.x, c.y), points[i], points[(i + 1) % 10], color);
  }
}

// Two circles form the lobes and a triangle the body. The lobes span 0.02 to 0.98 of the width and
// overlap in the middle, and the triangle starts at 0.42, above their lower edge at 0.58, so no
// gap shows.
void heart(ImDrawList& list, const Rect& r, ImU32 color) {
  const Rect s = square(r);
  const float radius = 0.26f * s.size().x;
  list.AddCircleFilled(at(s, 0.28f, 0.32f), radius, color, 32);
  list.AddCircleFilled(at(s, 0.72f, 0.32f), radius, color, 32);
  list.AddTriangleFilled(at(s, 0.035f, 0.42f), at(s, 0.965f, 0.42f), at(s, 0.5f, 0.92f), color);
}

}  // namespace

const std::vector<std::string_view>& SpritePainter::names() {
  static const std::vector<std::string_view> all = {"rounded", "circle", "ring",      "star",
                                                    "coin",    "heart",  "arrowLeft", "arrowRight",
                                                    "check",   "cross"};
  return all;
}

bool SpritePainter::draw(ImDrawList& list, std::string_view name, const Rect& r, unsigned color) {
  const Vec2 size = r.size();
  const float side = std::min(size.x, size.y);
  const ImVec2 centre(r.center().x, r.center().y);
  if (name == "rounded") {
    list.AddRectFilled(at(r, 0, 0), at(r, 1, 1), color, 0.22f * side);
  } else if (name == "circle") {
    list.AddCircleFilled(centre, 0.5f * side, color, 48);
  } else if (name == "ring") {
    // The stroke is centred on its radius, so the outer edge lies at 0.44 + 0.06 = 0.5 of the
    // side, as far out as the circle sprite.
    list.AddCircle(centre, 0.44f * side, color, 48, 0.12f * side);
  } else if (name == "star") {
    star(list, r, color);
  } else if (name == "coin") {
    // Order matters, as later shapes cover earlier ones: dark rim, face, inner ring, then a pale
    // glint up and to the left.
    list.AddCircleFilled(centre, 0.5f * side, tone(color, 0.78f), 48);
    list.AddCircleFilled(centre, 0.42f * side, color, 48);
    list.AddCircle(centre, 0.3f * side, tone(color, 0.8f), 40, 0.06f * side);
    list.AddCircleFilled(ImVec2(centre.x - 0.16f * side, centre.y - 0.18f * side), 0.08f * side,
                         tone(color, 1.5f, 0.8f), 16);
  } else if (name == "heart") {
    heart(list, r, color);
  } else if (name == "arrowLeft" || name == "arrowRight") {
    const Rect s = square(r);
    const bool left = name == "arrowLeft";
    // The two arrows mirror each other about 0.5: tip 0.15 and back 0.75 for left, 0.85 and 0.25
    // for right.
    const float tip = left ? 0.15f : 0.85f, back = left ? 0.75f : 0.25f;
    list.AddTriangleFilled(at(s, tip, 0.5f), at(s, back, 0.12f), at(s, back, 0.88f), color);
  } else if (name == "check") {
    const Rect s = square(r);
    const ImVec2 points[3] = {at(s, 0.15f, 0.52f), at(s, 0.4f, 0.78f), at(s, 0.86f, 0.24f)};
    list.AddPolyline(points, 3, color, ImDrawFlags_None, 0.14f * side);
  } else if (name == "cross") {
    const Rect s = square(r);
    const float width = 0.14f * side;
    list.AddLine(at(s, 0.2f, 0.2f), at(s, 0.8f, 0.8f), color, width);
    list.AddLine(at(s, 0.8f, 0.2f), at(s, 0.2f, 0.8f), color, width);
  } else {
    return false;
  }
  return true;
}

}  // namespace vigil
