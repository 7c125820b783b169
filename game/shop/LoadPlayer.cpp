/*
 * Collects the listed objects and hands them to RendererMaterials::dress at start, with
 * activeCharacter as the choice; the objects all end up with the list built from the last one.
 */
#include "shop/LoadPlayer.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "state/GameConstants.h"

namespace vigil::game {

void LoadPlayer::reflect(ClassBuilder& c) {
  c.field("isSkinMesh", &LoadPlayer::isSkinMesh)
      .field("MaterialLayerNumber", &LoadPlayer::MaterialLayerNumber)
      .field("materialToRender", &LoadPlayer::materialToRender)
      .field("objectsToRender", &LoadPlayer::objectsToRender)
      .method("loadMaterial", &LoadPlayer::loadMaterial);
}

void LoadPlayer::start() {
  loadMaterial();
}

void LoadPlayer::loadMaterial() {
  std::vector<const GameObject*> objects;
  // Entries are not filtered: a null one makes dress refuse the whole set, leaving every object
  // unchanged.
  for (const Ref<GameObject>& object : objectsToRender) objects.push_back(object.get());
  RendererMaterials::dress("LoadPlayer on '" + gameObject().path() + "'", objects, isSkinMesh,
                           MaterialLayerNumber, materialToRender, GameConstants::activeCharacter,
                           mats);
}

}  // namespace vigil::game
