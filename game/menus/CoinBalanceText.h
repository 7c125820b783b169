#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class ClassBuilder;
class Text;
}  // namespace vigil

namespace vigil::game {

// Keeps a text showing the saved coin balance, every frame, in the menus' number format; the
// coin balance prefab carries one, so every screen shows the balance whatever its own
// components do.
class CoinBalanceText : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<Text> amount;

  void update() override;
};

}  // namespace vigil::game
