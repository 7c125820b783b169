#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vigil {

class Engine;
class GameObject;

// A tree of game objects. A scene being built is not running: its objects receive no hooks
// until the engine activates it.
class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }
  bool running() const { return running_; }

  // A new object at the root or under `parent`; in a running scene it wakes at once if active.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);

  size_t rootCount() const { return roots_.size(); }
  GameObject& root(size_t index) const { return *roots_[index]; }
  // An object by its path from the root, "Canvas/Panel/Button".
  GameObject* find(std::string_view path) const;
  // Every object, parents before children, in tree order.
  void forEachObject(const std::function<void(GameObject&)>& visit) const;
  size_t objectCount() const;

 private:
  friend class Engine;
  friend class GameObject;

  std::unique_ptr<GameObject> takeRoot(GameObject& object);
  void addRoot(std::unique_ptr<GameObject> object);

  Engine* engine_;
  std::string name_;
  bool running_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace vigil
