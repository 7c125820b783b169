/*
 * Owns the root objects of a scene and creates, finds and walks the objects below them. Each new
 * object enters as a root and reaches its parent through its transform, while takeRoot and addRoot
 * pass the owning pointer out of and into the root list. Counting objects walks the whole tree.
 */
#include "core/Scene.h"

#include <algorithm>

#include "core/Engine.h"
#include "core/GameObject.h"

namespace vigil {
namespace {

void visitTree(GameObject& object, const std::function<void(GameObject&)>& visit) {
  visit(object);
  for (size_t i = 0; i < object.childCount(); ++i) visitTree(object.child(i), visit);
}

}  // namespace

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  // The reference stays good after the move below, since only the owning pointer changes hands.
  GameObject& ref = *object;
  addRoot(std::move(object));
  if (parent) ref.transform().setParent(&parent->transform(), false);
  // Waking comes last, so that the object already stands under its parent.
  if (running_) engine_->wake(ref);
  return ref;
}

GameObject* Scene::find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  // Roots may share a name: for "A/B", a first root "A" without a child "B" does not end the
  // search.
  for (const auto& r : roots_) {
    if (r->name() != rootName) continue;
    if (slash == std::string_view::npos) return r.get();
    if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

void Scene::forEachObject(const std::function<void(GameObject&)>& visit) const {
  // Index loop: a visitor may add roots.
  for (size_t i = 0; i < roots_.size(); ++i) visitTree(*roots_[i], visit);
}

size_t Scene::objectCount() const {
  size_t n = 0;
  forEachObject([&n](GameObject&) { ++n; });
  return n;
}

std::unique_ptr<GameObject> Scene::takeRoot(GameObject& object) {
  const auto it =
      std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

void Scene::addRoot(std::unique_ptr<GameObject> object) {
  roots_.push_back(std::move(object));
}

}  // namespace vigil
