/*
 * Registers the interactable flag for reflection; Button::reflect calls this.
 */
#include "ui/PointerTarget.h"

#include "core/ClassBuilder.h"

namespace vigil {

void PointerTarget::reflect(ClassBuilder& c) {
  c.field("interactable", &PointerTarget::interactable_);
}

}  // namespace vigil
