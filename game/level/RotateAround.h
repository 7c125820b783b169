#pragma once

#include "core/Component.h"
#include "core/Ref.h"
#include "math/Types.h"

namespace vigil {
class ClassBuilder;
class GameObject;
}  // namespace vigil

namespace vigil::game {

// Circles its object about the world up axis around where a target stood at the start.
class RotateAround : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Ref<GameObject> target;
  float speedMod = 10;
  Vec3 point{0, 0, 0};

  void start() override;
  void update() override;
};

}  // namespace vigil::game
