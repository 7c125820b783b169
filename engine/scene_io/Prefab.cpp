/*
 * Keeps a template's root and destroys its tree with the asset, if engine and tree still exist.
 */
#include "scene_io/Prefab.h"

#include "core/Engine.h"

namespace vigil {

Prefab::~Prefab() {
  Engine* engine = Engine::currentOrNull();
  if (GameObject* tree = root_.get(); engine && tree) engine->destroy(*tree);
}

void Prefab::setRoot(GameObject& root, size_t objectCount) {
  root_ = &root;
  objectCount_ = objectCount;
}

}  // namespace vigil
