#pragma once

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "math/Color.h"

namespace vigil {

// The sun: light along its object's +z, with a shadow map over the first camera's near field.
// The renderer uses the first enabled one.
class DirectionalLight : public Component {
 public:
  Color color = {1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;
  bool shadows = true;
  float shadowStrength = 0.8f;   // 1: shadowed surfaces get ambient light only
  float shadowDistance = 60.0f;  // metres from the camera that shadows reach

  static void reflect(ClassBuilder& c);
  void onEnable() override;
  void onDisable() override;

  static DirectionalLight* first();
};

}  // namespace vigil
