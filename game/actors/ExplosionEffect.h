#pragma once

#include "core/Component.h"
#include "math/Types.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// A burst that swells from a spark to its full size in `growTime` seconds once it is shown, and
// is gone `lifetime` seconds after it appeared, so crashes leave no fireballs behind.
class ExplosionEffect : public Component {
 public:
  float growTime = 0.3f;
  float lifetime = 1.2f;

  static void reflect(ClassBuilder& c);
  void awake() override;
  void update() override;

 private:
  Vec3 fullScale_{1, 1, 1};
  float age_ = 0;
};

}  // namespace vigil::game
