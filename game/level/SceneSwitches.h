#pragma once

#include <string_view>
#include <vector>

#include "core/GameObject.h"
#include "core/Ref.h"

namespace vigil::game {

// The level components reach their objects through references set in the scene file. A missing
// reference is a set-up mistake of that file: these helpers skip it rather than bring the game
// down, and a missing list entry is logged once per use, naming the list.

inline void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

// The rigid body on the object, made kinematic (it stops where it is) or dynamic again.
void setKinematic(GameObject* object, bool kinematic);
inline void setKinematic(const Ref<GameObject>& object, bool kinematic) {
  setKinematic(object.get(), kinematic);
}

// Switches each child of the object on or off, touching only those not already so.
void showChildren(GameObject& object, bool shown);

// Moves the object to the point's world position and then its world rotation.
void placeAt(const Ref<GameObject>& object, const GameObject& point);

// Entry `index` of a scene list; null, with an error naming `list`, when the list is too short
// or the entry empty.
GameObject* entry(const std::vector<Ref<GameObject>>& list, int index, std::string_view listName);

}  // namespace vigil::game
