#include "shop/ClickRelay.h"

#include "core/ClassBuilder.h"
#include "ui/Button.h"

namespace vigil::game {

void ClickRelay::reflect(ClassBuilder& c) {
  c.field("buttons", &ClickRelay::buttons).method("Click", &ClickRelay::Click);
}

void ClickRelay::Click() {
  // A binding may end the scene or switch the relay off; the list is read as it was.
  const std::vector<Ref<Button>> pressed = buttons;
  for (const Ref<Button>& button : pressed) {
    if (button) button->pointerUp({}, true);
  }
}

}  // namespace vigil::game
