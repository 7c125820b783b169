#include "level/HideWhileActive.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"

namespace vigil::game {

void HideWhileActive::reflect(ClassBuilder& c) {
  c.field("watched", &HideWhileActive::watched);
}

void HideWhileActive::lateUpdate() {
  const GameObject* other = watched.get();
  const bool shown = !(other && other->activeInHierarchy());
  GameObject& self = gameObject();
  for (size_t i = 0; i < self.childCount(); ++i) {
    GameObject& part = self.child(i);
    if (part.activeSelf() != shown) part.setActive(shown);
  }
}

}  // namespace vigil::game
