#pragma once

namespace vigil {

class GameObject;

// Told when a watched object's world pose or layer may have changed, so a system that mirrors
// many objects which rarely move need not look at each of them every frame. A pose change
// (also through a parent) is told when the transform turns dirty: after one, the next comes
// only once the watcher (or anyone) has read the transform's pose again.
class ObjectWatcher {
 public:
  virtual void objectChanged(GameObject& object) = 0;

 protected:
  ~ObjectWatcher() = default;
};

}  // namespace vigil
