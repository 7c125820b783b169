#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/Hook.h"
#include "core/Object.h"
#include "core/ObjectWatcher.h"
#include "core/Ref.h"
#include "core/Transform.h"
#include "core/TypeOf.h"

namespace vigil {

class Scene;

// A named, tagged node of a scene's tree with a transform and an ordered list of components.
// Objects are made by a Scene (or Engine::instantiate) and owned by their parent or scene.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);
  // At most one watcher hears of this object's pose and layer changes; null for none.
  ObjectWatcher* watcher() const { return watcher_; }
  void setWatcher(ObjectWatcher* watcher) { watcher_ = watcher; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  // Set from the moment destroy() took effect until the object is gone.
  bool isDestroying() const { return destroying_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject& child(size_t index) const { return *children_[index]; }
  // Names from the scene root down, joined by '/'.
  std::string path() const;

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component), typeOf<T>());
    return ref;
  }
  // For components made by name (scene files): the type must be the component's own.
  Component& addComponent(std::unique_ptr<Component> component, const ComponentType& type);

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    }
    return out;
  }
  // This object or its descendants, depth first; inactive ones only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  // This object or its nearest ancestor that has one.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* at = this; at; at = at->parent_) {
      if (T* t = at->getComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The hooks overridden by the components now active and enabled here: contact delivery asks
  // it for every collider in contact each step, so it is worked out again only after one of
  // them went live or stopped being live.
  HookMask liveHooks() const;

 private:
  friend class Engine;
  friend class Scene;
  friend class Transform;

  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->collectInChildren(out, includeInactive);
  }

  void attach(std::unique_ptr<Component> component, const ComponentType& type);
  void reparent(GameObject* newParent);
  // Recomputes the active state below this object and tells the engine what changed; `force`
  // walks the whole subtree even where nothing changed here (after a move between scenes).
  void updateActiveInHierarchy(bool force);
  void collectActivation(bool force, std::vector<Ref<GameObject>>& touched);
  void setSceneRecursive(Scene& scene);
  // Flags this object, its components and everything below as going, parents first.
  void markDestroying(std::vector<GameObject*>& order);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  ObjectWatcher* watcher_ = nullptr;  // before components_, so it outlives them
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  mutable bool liveHooksStale_ = false;
  mutable HookMask liveHooks_ = 0;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace vigil
