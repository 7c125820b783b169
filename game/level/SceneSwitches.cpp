/*
 * Shared helpers that switch, freeze, place and look up scene objects, passing over a null object
 * or a missing body.
 */
#include "level/SceneSwitches.h"

#include <string>

#include "core/Log.h"
#include "physics/Rigidbody.h"

namespace vigil::game {

void setKinematic(GameObject* object, bool kinematic) {
  if (!object) return;
  // Looks on the object itself; a body on a parent or child is not found.
  if (Rigidbody* body = object->getComponent<Rigidbody>()) body->setKinematic(kinematic);
}

void showChildren(GameObject& object, bool shown) {
  for (size_t i = 0; i < object.childCount(); ++i) {
    GameObject& part = object.child(i);
    if (part.activeSelf() != shown) part.setActive(shown);
  }
}

void placeAt(const Ref<GameObject>& object, const GameObject& point) {
  if (!object) return;
  object->transform().setPosition(point.transform().position());
  object->transform().setRotation(point.transform().rotation());
}

GameObject* entry(const std::vector<Ref<GameObject>>& list, int index, std::string_view listName) {
  // The sign is tested before the cast, since -1 would become a huge unsigned number. In a list of
  // three, index 3 and an empty entry 1 both give null and an error.
  GameObject* found = index >= 0 && static_cast<size_t>(index) < list.size()
                          ? list[static_cast<size_t>(index)].get()
                          : nullptr;
  if (!found) {
    Log::error(std::string(listName) + ": no object at entry " + std::to_string(index) +
               " (the list has " + std::to_string(list.size()) + ")");
  }
  return found;
}

}  // namespace vigil::game
