#pragma once

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "math/Types.h"

namespace vigil {

// Where a scene's navigation mesh is wanted. A scene without areas is meshed wherever its static
// geometry offers ground; a scene with areas only inside them, so a large city builds and caches
// only the ground its walkers use. An area is an upright box of `size` metres centred on its
// object and aligned with the world's axes (the object's rotation and scale do not turn or
// stretch it). Every enabled area of the scene counts, on an active object or not, so all the
// levels one scene holds share one mesh and one cache file.
class NavMeshArea : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Vec3 size{40, 20, 40};
};

}  // namespace vigil
