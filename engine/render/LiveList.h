#pragma once

#include <algorithm>
#include <vector>

namespace vigil {

// The components of class T that are enabled on active objects in a running scene, in the order
// they became so. Components join in onEnable and leave in onDisable, so the renderer and the
// mixer never walk the scene tree to find their work.
template <class T>
class LiveList {
 public:
  static const std::vector<T*>& items() { return list(); }
  static void add(T* item) { list().push_back(item); }
  static void remove(T* item) {
    auto& l = list();
    // Scenes are torn down in creation order, so the item is usually near the front.
    const auto it = std::find(l.begin(), l.end(), item);
    if (it != l.end()) l.erase(it);
  }

 private:
  static std::vector<T*>& list() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace vigil
