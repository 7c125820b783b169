#pragma once

#include <vector>

#include "core/EngineSystem.h"
#include "core/Ref.h"
#include "math/Types.h"
#include "ui/Canvas.h"
#include "ui/PointerTarget.h"
#include "ui/Rect.h"

namespace vigil {

class ComponentRegistry;

class InputSystem;

// Routes the primary pointer to the canvases, right after input is applied in each frame: a
// press goes to the top-most element under the pointer, and the press stays that element's until
// the release. Knows the enabled canvases in draw order, for the renderer. While the frames are
// held, whatever holds them covers the canvases: an element's press ends at once, without a
// click, and nothing new is pressed.
class UiSystem : public EngineSystem {
 public:
  struct Hit {
    PointerTarget* target = nullptr;  // interactable and live, or null
    bool overUi = false;              // some element (maybe not interactable) is there
  };

  explicit UiSystem(const InputSystem& input);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem* currentOrNull();
  // Makes the widgets nameable in scene files.
  static void registerComponents(ComponentRegistry& registry);

  void beginFrame() override;
  void heldFrame() override;

  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);
  // Live outermost canvases, in draw order.
  std::vector<Canvas*> canvases() const;

  // The element a press at this screen point would go to.
  Hit hitTest(Vec2 point) const;
  // The element the current press began on, while the pointer is held.
  PointerTarget* pressedTarget() const { return pressed_.get(); }
  // Whether the pointer is over the pressed element in this frame.
  bool pressedOver() const { return pressedOver_; }
  // Whether the current press began over the UI rather than on the open screen.
  bool pressBeganOverUi() const { return pressOverUi_; }

 private:
  static Rect rectOf(const PointerTarget& target);
  void release(Vec2 position, bool over);

  const InputSystem& input_;
  std::vector<Ref<Canvas>> canvases_;
  Ref<PointerTarget> pressed_;
  bool pressedOver_ = false;
  bool pressOverUi_ = false;
};

}  // namespace vigil
