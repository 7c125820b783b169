#pragma once

#include <vector>

#include "core/Component.h"
#include "shop/RendererMaterials.h"

namespace vigil {
class ClassBuilder;
}  // namespace vigil

namespace vigil::game {

// Paints the motorbike (the renderer on this object) in a material picked by the chosen
// character, not by the chosen vehicle.
class LoadBike : public Component {
 public:
  static void reflect(ClassBuilder& c);

  // The bike's material is replaced when the scene starts only when this is on.
  bool isMaterial = false;
  // True: this object is drawn as an articulated figure (RigRenderer); false: MeshRenderer.
  bool isSkinMesh = false;
  int MaterialLayerNumber = 0;
  // One material per character, character 1 first.
  std::vector<AssetRef<Material>> materialToRender;
  // The list being built: this renderer's, with the one slot replaced.
  MaterialList mats;

  void start() override;

  // Replaces the slot whatever isMaterial says.
  void loadMaterial();
};

}  // namespace vigil::game
