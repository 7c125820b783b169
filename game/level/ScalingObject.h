#pragma once

#include "core/Component.h"
#include "math/Types.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// Makes an element grow and shrink rhythmically: it moves its scale toward a size factor times
// its own scale, and on reaching it steps the factor down, or up again at its own scale.
class ScalingObject : public Component {
 public:
  static void reflect(ClassBuilder& c);

  float startSize = 3;
  float minSize = 1;
  float maxSize = 6;
  float speed = 2;  // scale units per second
  Vec3 baseScale{1, 1, 1};
  Vec3 targetScale{1, 1, 1};
  float currScale = 1;

  void start() override;
  void update() override;

  void ChangeSize(bool bigger);
};

}  // namespace vigil::game
