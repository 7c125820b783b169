/*
 * Exposes the owning object's active flag as a reflected method, so scene bindings can call it.
 */
#include "shop/ObjectSwitch.h"

#include "core/ClassBuilder.h"
#include "core/GameObject.h"

namespace vigil::game {

void ObjectSwitch::reflect(ClassBuilder& c) {
  c.method("SetActive", &ObjectSwitch::SetActive);
}

void ObjectSwitch::SetActive(bool active) {
  gameObject().setActive(active);
}

}  // namespace vigil::game
