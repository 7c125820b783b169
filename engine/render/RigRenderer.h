#pragma once

#include "core/Asset.h"
#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "render/Material.h"

namespace vigil {

// Draws an articulated figure: every bone shape below its object, at the bone's pose, in the
// material the bone's look names (see MaterialNames), or all in one material while an
// override is set (a flash when hit).
class RigRenderer : public Component {
 public:
  bool castShadows = true;
  bool receiveShadows = true;
  AssetRef<Material> overrideMaterial;

  static void reflect(ClassBuilder& c);
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vigil
