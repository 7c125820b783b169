/*
 * Gives the children the opposite of the watched object's active state each frame, after the
 * ordinary updates; with nothing watched they stay shown.
 */
#include "level/HideWhileActive.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"
#include "level/SceneSwitches.h"

namespace vigil::game {

void HideWhileActive::reflect(ClassBuilder& c) {
  c.field("watched", &HideWhileActive::watched);
}

void HideWhileActive::lateUpdate() {
  const GameObject* other = watched.get();
  showChildren(gameObject(), !(other && other->activeInHierarchy()));
}

}  // namespace vigil::game
