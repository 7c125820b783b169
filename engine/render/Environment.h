#pragma once

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "render/EnvironmentSettings.h"

namespace vigil {

// The scene's sky, ambient light and fog. The renderer uses the first enabled one, or the
// defaults when a scene has none.
class Environment : public Component, public EnvironmentSettings {
 public:
  static void reflect(ClassBuilder& c);
  void onEnable() override;
  void onDisable() override;

  static const EnvironmentSettings& current();
};

}  // namespace vigil
