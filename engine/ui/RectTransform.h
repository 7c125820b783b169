#pragma once

#include <optional>

#include "core/Component.h"
#include "math/Types.h"
#include "ui/Rect.h"

namespace vigil {

class ClassBuilder;

// Where a UI element sits inside its parent's rectangle. Anchors are fractions of the parent
// (0,0 its top-left corner, 1,1 its bottom-right); `size` is added to the size of the anchored
// box (with both anchors equal it is the element's size); `offset` moves the pivot away from its
// place in the anchored box. Size and offset are canvas units, scaled with the canvas. An object
// under a canvas without a RectTransform fills its parent's rectangle.
class RectTransform : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 size() const { return size_; }
  Vec2 offset() const { return offset_; }
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 pivot) { pivot_ = pivot; }
  void setSize(Vec2 size) { size_ = size; }
  void setOffset(Vec2 offset) { offset_ = offset; }

  // This element's rectangle inside `parent`, both in screen pixels.
  Rect rectIn(const Rect& parent, float scale) const;
  // In screen pixels, through the parents up to the canvas; nothing when no canvas is above.
  std::optional<Rect> screenRect() const;

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_{100, 100};
  Vec2 offset_{0, 0};
};

}  // namespace vigil
