/*
 * Keeps the enabled canvases and turns each frame's pointer state into calls on the pressed
 * element. On a press, beginFrame stores the target found by hitTest; later frames send it drags
 * until release ends the press. Canvases and the pressed element are held through Ref and checked
 * before use, since either may be gone. Canvases register through currentOrNull, so one enabled
 * before the system exists is not listed.
 */
#include "ui/UiSystem.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/Log.h"
#include "input/InputSystem.h"
#include "scene_io/ComponentRegistry.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace vigil {
namespace {

UiSystem* currentUi = nullptr;

}  // namespace

UiSystem::UiSystem(const InputSystem& input) : input_(input) {
  // The newer system still takes over after the error.
  if (currentUi) Log::error("a second UI system was created while one is running");
  currentUi = this;
}

UiSystem::~UiSystem() {
  // An older system destroyed later must not unset the newer one.
  if (currentUi == this) currentUi = nullptr;
}

void UiSystem::registerComponents(ComponentRegistry& registry) {
  registry.add<Canvas>("Canvas");
  registry.add<RectTransform>("RectTransform");
  registry.add<Image>("Image");
  registry.add<Text>("Text");
  registry.add<Button>("Button");
  registry.add<Slider>("Slider");
}

UiSystem* UiSystem::currentOrNull() {
  return currentUi;
}

void UiSystem::beginFrame() {
  const Pointer& p = input_.pointer();
  // Comes before the new pointer state is handled, so an element disabled while held gets its
  // pointerUp and no further drag.
  if (PointerTarget* t = pressed_.get(); t && !t->isActiveAndEnabled()) release(p.position, false);

  if (p.down) {
    const Hit hit = hitTest(p.position);
    pressOverUi_ = hit.overUi;
    // Stored before pointerDown runs, so pressedTarget() already names the element inside that
    // call.
    pressed_ = hit.target;
    if (hit.target) hit.target->pointerDown(p.position, rectOf(*hit.target));
  } else if (PointerTarget* t = pressed_.get(); t && p.held) {
    t->pointerDrag(p.position, rectOf(*t));
  }
  // Not part of the chain above: a press and release within one frame must give both pointerDown
  // and pointerUp.
  if (PointerTarget* t = pressed_.get(); t && p.up) {
    release(p.position, hitTest(p.position).target == t);
  }
  // Read again because the press may have ended above, which makes pressedOver_ false.
  const PointerTarget* held = pressed_.get();
  pressedOver_ = held && hitTest(p.position).target == held;
}

void UiSystem::heldFrame() {
  const Pointer& p = input_.pointer();
  if (pressed_.get()) release(p.position, false);
  pressedOver_ = false;
}

void UiSystem::release(Vec2 position, bool over) {
  PointerTarget* t = pressed_.get();
  // Cleared before pointerUp, which may run a button's bound method; code called from there no
  // longer sees a press in progress.
  pressed_ = nullptr;
  if (t) t->pointerUp(position, over);
}

void UiSystem::addCanvas(Canvas& canvas) {
  // Prevents duplicates and moves a canvas enabled again to the end, which decides the order among
  // equal sortOrder values.
  removeCanvas(canvas);
  canvases_.emplace_back(&canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
  // Also drops references whose canvas is gone.
  std::erase_if(canvases_, [&canvas](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* c = ref.get();
    // A nested canvas is left out because the outer one already visits its objects; listing it
    // would report them twice.
    if (c && c->isActiveAndEnabled() && Canvas::rootOf(c->gameObject()) == c) out.push_back(c);
  }
  // The sort must be stable to keep the order of enabling among equals.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder() < b->sortOrder();
  });
  return out;
}

UiSystem::Hit UiSystem::hitTest(Vec2 point) const {
  // The last element under the point in draw order is the top-most.
  const GameObject* top = nullptr;
  const Canvas* topCanvas = nullptr;
  for (const Canvas* canvas : canvases()) {
    canvas->forEachWidget([&](const Widget& w) {
      const bool catches = w.target || (w.image && w.image->raycastTarget());
      if (catches && w.rect.contains(point)) {
        top = w.object;
        topCanvas = canvas;
      }
    });
  }
  Hit hit;
  if (!top) return hit;
  hit.overUi = true;
  // A press on an image of a button belongs to the button.
  for (const GameObject* at = top; at; at = at->parent()) {
    PointerTarget* t = at->getComponent<PointerTarget>();
    if (t && t->isActiveAndEnabled()) {
      // The nearest live target ends the search even when not interactable: the hit then has
      // overUi set and no target, and an outer button does not get the press.
      if (t->interactable()) hit.target = t;
      break;
    }
    if (at == &topCanvas->gameObject()) break;
  }
  return hit;
}

Rect UiSystem::rectOf(const PointerTarget& target) {
  const Canvas* canvas = Canvas::rootOf(target.gameObject());
  // Without a canvas above, the element gets an empty rectangle at 0,0.
  return canvas ? canvas->rectOf(target.gameObject()).value_or(Rect{}) : Rect{};
}

}  // namespace vigil
