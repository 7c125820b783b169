#pragma once

#include <memory>
#include <vector>

#include "core/Asset.h"
#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "render/Material.h"
#include "render/MeshData.h"

namespace vigil {

// Draws a generated shape on its object with a material per submesh (box: sides, then top and
// bottom; cylinder: side, then caps). A slot without a material repeats the last one given.
class MeshRenderer : public Component {
 public:
  MeshShape mesh = MeshShape::Box;
  Vec3 size = {1.0f, 1.0f, 1.0f};
  Vec3 center = {0.0f, 0.0f, 0.0f};  // of the shape, in the object's space
  std::vector<AssetRef<Material>> materials;
  bool castShadows = true;
  bool receiveShadows = true;

  static void reflect(ClassBuilder& c);
  void onEnable() override;
  void onDisable() override;

  const Material& material(size_t slot) const;
  // Changes what this renderer shows without touching the shared material.
  void setMaterial(size_t slot, std::shared_ptr<const Material> material);
};

}  // namespace vigil
