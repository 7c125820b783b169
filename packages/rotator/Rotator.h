#pragma once

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "math/Types.h"

namespace vigil {

// Turns its object at a constant rate about an axis of the object's own frame, every frame in
// scaled game time, while enabled.
class Rotator : public Component {
 public:
  static void reflect(ClassBuilder& c);

  Vec3 axis() const { return axis_; }
  void setAxis(Vec3 axis) { axis_ = axis; }
  float degreesPerSecond() const { return degreesPerSecond_; }
  void setDegreesPerSecond(float rate) { degreesPerSecond_ = rate; }

  void update() override;

 private:
  Vec3 axis_{0, 1, 0};
  float degreesPerSecond_ = 90;
};

}  // namespace vigil
