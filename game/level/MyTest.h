#pragma once

#include "core/Component.h"

namespace vigil::game {

// Logs when its object is shown or hidden.
class MyTest : public Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vigil::game
