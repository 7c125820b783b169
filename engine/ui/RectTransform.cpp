/*
 * Computes an element's pixel rectangle from its anchors, pivot, size and offset. screenRect finds
 * the outermost canvas, whose rectOf applies rectIn level by level.
 */
#include "ui/RectTransform.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "ui/Canvas.h"

namespace vigil {

void RectTransform::reflect(ClassBuilder& c) {
  c.field("anchorMin", &RectTransform::anchorMin_)
      .field("anchorMax", &RectTransform::anchorMax_)
      .field("pivot", &RectTransform::pivot_)
      .field("size", &RectTransform::size_)
      .field("offset", &RectTransform::offset_);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}

// In a parent from 0,0 to 200,100 with the default fields and scale 1, lo and hi are both 100,50,
// the extent is 100,100, and the result runs from 50,0 to 150,100.
Rect RectTransform::rectIn(const Rect& parent, float scale) const {
  const Vec2 lo = parent.min + anchorMin_ * parent.size();
  const Vec2 hi = parent.min + anchorMax_ * parent.size();
  const Vec2 extent = (hi - lo) + size_ * scale;
  const Vec2 pivotAt = lo + pivot_ * (hi - lo) + offset_ * scale;
  const Vec2 min = pivotAt - pivot_ * extent;
  return {min, min + extent};
}

std::optional<Rect> RectTransform::screenRect() const {
  const Canvas* canvas = Canvas::rootOf(gameObject());
  return canvas ? canvas->rectOf(gameObject()) : std::nullopt;
}

}  // namespace vigil
