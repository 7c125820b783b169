/*
 * Dresses this one object at scene start, taking the material from the shared activeCharacter, so
 * the choice must be stored before start runs.
 */
#include "shop/LoadBike.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "state/GameConstants.h"

namespace vigil::game {

void LoadBike::reflect(ClassBuilder& c) {
  c.field("isMaterial", &LoadBike::isMaterial)
      .field("isSkinMesh", &LoadBike::isSkinMesh)
      .field("MaterialLayerNumber", &LoadBike::MaterialLayerNumber)
      .field("materialToRender", &LoadBike::materialToRender)
      .method("loadMaterial", &LoadBike::loadMaterial);
}

void LoadBike::start() {
  if (isMaterial) loadMaterial();
}

void LoadBike::loadMaterial() {
  // The object is the only entry, so its own current list is the base and only the chosen slot
  // differs afterwards.
  RendererMaterials::dress("LoadBike on '" + gameObject().path() + "'", {&gameObject()}, isSkinMesh,
                           MaterialLayerNumber, materialToRender, GameConstants::activeCharacter,
                           mats);
}

}  // namespace vigil::game
