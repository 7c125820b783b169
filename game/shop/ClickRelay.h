#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class Button;
class ClassBuilder;
}  // namespace vigil

namespace vigil::game {

// Lets one press run several bindings, in order: a button bound to Click passes the click on
// to each listed button (usually switched-off Buttons that only carry a binding). The shops use
// it to close a panel and act in the same press, as "buy" closes the confirmation and buys.
class ClickRelay : public Component {
 public:
  static void reflect(ClassBuilder& c);

  std::vector<Ref<Button>> buttons;

  void Click();
};

}  // namespace vigil::game
