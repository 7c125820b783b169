/*
 * Registers the area's size as its one reflected field.
 */
#include "nav/NavMeshArea.h"

namespace vigil {

void NavMeshArea::reflect(ClassBuilder& c) {
  c.field("size", &NavMeshArea::size);
}

}  // namespace vigil
