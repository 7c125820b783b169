#pragma once

#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "shop/RendererMaterials.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Dresses the player's hero in the chosen character's material: one slot of the renderers'
// material lists carries the character's look. It acts when the hero first comes into play,
// after his figure has been built.
class LoadPlayer : public Component {
 public:
  static void reflect(ClassBuilder& c);

  // True: the objects are drawn as articulated figures (RigRenderer); false: MeshRenderer.
  bool isSkinMesh = false;
  int MaterialLayerNumber = 0;
  // One material per character, character 1 first.
  std::vector<AssetRef<Material>> materialToRender;
  std::vector<Ref<GameObject>> objectsToRender;
  // The list being built: the last object's, with the one slot replaced.
  MaterialList mats;

  void start() override;

  void loadMaterial();
};

}  // namespace vigil::game
