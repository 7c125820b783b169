/*
 * Lays out the objects of a canvas from the top down, deriving each child's pixel rectangle from
 * its parent's. forEachWidget walks the whole active tree and rectOf just the chain to one object,
 * but both start from screenRect and scale and step through childRect, so their results agree. No
 * layout is cached; each call works from the current screen size. Enabling and disabling keep the
 * canvas listed in the current UiSystem, if there is one.
 */
#include "ui/Canvas.h"

#include <cmath>
#include <vector>

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "input/Input.h"
#include "math/Mathf.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/UiSystem.h"

namespace vigil {
namespace {

template <class T>
const T* live(const GameObject& object) {
  const T* c = object.getComponent<T>();
  return c && c->isActiveAndEnabled() ? c : nullptr;
}

Rect childRect(const GameObject& child, const Rect& parent, float scale) {
  const auto* rt = child.getComponent<RectTransform>();
  return rt ? rt->rectIn(parent, scale) : parent;
}

}  // namespace

void Canvas::reflect(ClassBuilder& c) {
  c.field("referenceResolution", &Canvas::referenceResolution_)
      .field("match", &Canvas::match_)
      .field("sortOrder", &Canvas::sortOrder_);
}

void Canvas::onEnable() {
  if (UiSystem* ui = UiSystem::currentOrNull()) ui->addCanvas(*this);
}

void Canvas::onDisable() {
  if (UiSystem* ui = UiSystem::currentOrNull()) ui->removeCanvas(*this);
}

// Blending logarithms multiplies powers of the ratios. A 3840x1080 screen with a 1920x1080
// reference has ratios 2 and 1, so a match of 0.5 gives the square root of 2, about 1.41.
float Canvas::scale() const {
  const Vec2 screen = Input::screenSize();
  // Such a resolution has no usable ratio or logarithm, so one unit becomes one pixel.
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
  const float byWidth = std::log(screen.x / referenceResolution_.x);
  const float byHeight = std::log(screen.y / referenceResolution_.y);
  return std::exp(Mathf::lerp(byWidth, byHeight, match_));
}

Rect Canvas::screenRect() const {
  return {Vec2(0, 0), Input::screenSize()};
}

std::optional<Rect> Canvas::rectOf(const GameObject& object) const {
  std::vector<const GameObject*> chain;
  const GameObject* at = &object;
  for (; at && at != &gameObject(); at = at->parent()) chain.push_back(at);
  // The walk passed the top of the hierarchy without meeting this canvas. For the canvas's own
  // object the chain stays empty and the result is the whole screen.
  if (!at) return std::nullopt;
  const float s = scale();
  Rect rect = screenRect();
  // The chain was gathered from the object upward; it is read backward because each rectangle
  // needs its parent's first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) rect = childRect(**it, rect, s);
  return rect;
}

void Canvas::forEachWidget(const std::function<void(const Widget&)>& visitor) const {
  visit(gameObject(), screenRect(), scale(), visitor);
}

void Canvas::visit(const GameObject& object, const Rect& rect, float s,
                   const std::function<void(const Widget&)>& visitor) const {
  // Skips the children as well, so an inactive object hides its whole subtree.
  if (!object.activeInHierarchy()) return;
  Widget w;
  w.object = &object;
  w.rect = rect;
  w.scale = s;
  w.image = live<Image>(object);
  w.text = live<Text>(object);
  w.slider = live<Slider>(object);
  w.target = live<PointerTarget>(object);
  w.button = dynamic_cast<const Button*>(w.target);
  // An object without widgets is not reported, yet its children are still visited and laid out
  // within its rectangle.
  if (w.image || w.text || w.slider || w.target) visitor(w);
  for (size_t i = 0; i < object.childCount(); ++i) {
    const GameObject& child = object.child(i);
    visit(child, childRect(child, rect, s), s, visitor);
  }
}

Canvas* Canvas::rootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const GameObject* at = &object; at; at = at->parent()) {
    // Overwritten on the way up, so the outermost canvas remains. A disabled canvas counts too.
    if (auto* c = at->getComponent<Canvas>()) root = c;
  }
  return root;
}

}  // namespace vigil
