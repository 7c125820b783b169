/*
 * Keeps a node's place in the tree, its components and its cached active state in step. A change
 * of activity or parent first rewrites activeInHierarchy_ down the subtree, then passes the
 * components of the touched objects to the engine's refresh, which attach also calls for a new
 * component. Ownership moves as a unique_ptr between a parent's children_ and the scene's roots.
 */
#include "core/GameObject.h"

#include <algorithm>

#include "core/ComponentType.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/Ref.h"
#include "core/Scene.h"

namespace vigil {

GameObject::GameObject(Scene& scene, std::string name)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::error("layer " + std::to_string(layer) + " of " + path() + " is outside 0-31");
    return;
  }
  const bool changed = layer_ != layer;
  layer_ = layer;
  if (changed && watcher_) watcher_->objectChanged(*this);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent only this flag changes: activeInHierarchy_ stays false, so no
  // component is refreshed until the parent becomes active.
  activeSelf_ = active;
  updateActiveInHierarchy(false);
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

Component& GameObject::addComponent(std::unique_ptr<Component> component,
                                    const ComponentType& type) {
  Component& ref = *component;
  attach(std::move(component), type);
  return ref;
}

HookMask GameObject::liveHooks() const {
  // A new object starts with the flag clear and a mask of 0, which is right while it has no
  // components.
  if (liveHooksStale_) {
    liveHooksStale_ = false;
    liveHooks_ = 0;
    for (const auto& c : components_) {
      if (c->isActiveAndEnabled()) liveHooks_ |= c->type().hooks;
    }
  }
  return liveHooks_;
}

void GameObject::attach(std::unique_ptr<Component> component, const ComponentType& type) {
  component->gameObject_ = this;
  component->type_ = &type;
  Component& ref = *component;
  // Owner, type and list entry are all set before refresh, so code it runs can already find the
  // component through getComponent.
  components_.push_back(std::move(component));
  scene_->engine().refresh(ref);
}

void GameObject::reparent(GameObject* newParent) {
  // Holds the object between leaving one list and joining the other; without it the erase would
  // destroy the object being moved.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& c) { return c.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
  } else {
    self = scene_->takeRoot(*this);
  }
  parent_ = newParent;
  if (newParent) {
    if (newParent->scene_ != scene_) setSceneRecursive(*newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->addRoot(std::move(self));
  }
  updateActiveInHierarchy(true);
}

void GameObject::updateActiveInHierarchy(bool force) {
  // The whole subtree takes its new state before any hook runs, so an awake or onEnable sees
  // its children as active as they are about to be.
  std::vector<Ref<GameObject>> touched;
  collectActivation(force, touched);
  Engine& engine = scene_->engine();
  for (const Ref<GameObject>& object : touched) {
    // A hook run by an earlier refresh may have destroyed this object, which the Ref then shows as
    // null.
    if (!object) continue;
    auto& components = object->components_;
    // Indexed, with the size read each round, because a hook may add components and so reallocate
    // the vector.
    for (size_t i = 0; i < components.size(); ++i) engine.refresh(*components[i]);
  }
}

void GameObject::collectActivation(bool force, std::vector<Ref<GameObject>>& touched) {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  const bool changed = now != activeInHierarchy_;
  // Children depend on this object only through activeInHierarchy_, so when it stands still
  // nothing below can differ.
  if (!changed && !force) return;
  activeInHierarchy_ = now;
  if (changed && !now) {
    // An inactive object's routines end.
    for (auto& c : components_) ObjectTable::global().bumpEpoch(c->id());
  }
  touched.emplace_back(this);
  for (auto& child : children_) child->collectActivation(force, touched);
}

void GameObject::markDestroying(std::vector<GameObject*>& order) {
  destroying_ = true;
  // getComponent and its relatives skip flagged components, although they still sit in
  // components_.
  for (auto& c : components_) c->destroying_ = true;
  order.push_back(this);
  for (auto& child : children_) child->markDestroying(order);
}

void GameObject::setSceneRecursive(Scene& scene) {
  scene_ = &scene;
  for (auto& child : children_) child->setSceneRecursive(scene);
}

}  // namespace vigil
