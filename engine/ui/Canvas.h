#pragma once

#include <functional>
#include <optional>

#include "core/Component.h"
#include "math/Types.h"
#include "ui/Rect.h"
#include "ui/Widget.h"

namespace vigil {

class ClassBuilder;

// The root of a screen's UI. Its objects are laid out in canvas units on a screen of the
// reference resolution and scaled to the real screen: the scale blends the width and height
// ratios geometrically by `match` (0 follows the width, 1 the height). Canvases draw in order of
// sortOrder, then in the order they were enabled; within one, objects draw in hierarchy order,
// so later siblings and children lie on top. A canvas inside another is part of the outer one.
class Canvas : public Component {
 public:
  static void reflect(ClassBuilder& c);
  void onEnable() override;
  void onDisable() override;

  Vec2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
  float match() const { return match_; }
  void setMatch(float match) { match_ = match; }
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

  // Screen pixels per canvas unit.
  float scale() const;
  // The whole screen.
  Rect screenRect() const;
  // The rectangle of an object at or below this canvas, in screen pixels.
  std::optional<Rect> rectOf(const GameObject& object) const;
  // Every active object with an enabled UI component, in draw order.
  void forEachWidget(const std::function<void(const Widget&)>& visit) const;

  // The outermost canvas at or above the object, if any.
  static Canvas* rootOf(const GameObject& object);

 private:
  void visit(const GameObject& object, const Rect& rect, float scale,
             const std::function<void(const Widget&)>& visitor) const;

  Vec2 referenceResolution_{1920, 1080};
  float match_ = 0.5f;
  int sortOrder_ = 0;
};

}  // namespace vigil
