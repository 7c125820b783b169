#pragma once

#include <cstddef>
#include <string>

#include "core/Asset.h"
#include "core/Ref.h"

namespace vigil {

class GameObject;

// A prefab template: an object tree built once from content/prefabs/NAME.json into the engine's
// limbo scene, where it never runs. Scene files place copies of it, and behaviours spawn them
// with Engine::instantiate(*prefab->root(), position, rotation).
class Prefab : public Asset {
 public:
  static constexpr const char* kind = "prefab";

  explicit Prefab(std::string name) { setName(std::move(name)); }
  // Removes the template from limbo when the engine is still running.
  ~Prefab() override;
  Prefab(const Prefab&) = delete;
  Prefab& operator=(const Prefab&) = delete;

  // Null until the template has been built (while its file is still loading, or if it failed).
  GameObject* root() const { return root_.get(); }
  // Objects in the template, the root included.
  size_t objectCount() const { return objectCount_; }

  void setRoot(GameObject& root, size_t objectCount);

 private:
  Ref<GameObject> root_;
  size_t objectCount_ = 1;
};

}  // namespace vigil
