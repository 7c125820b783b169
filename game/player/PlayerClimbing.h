#pragma once

#include "core/Component.h"
#include "core/Ref.h"
#include "math/Types.h"
#include "physics/Rigidbody.h"

namespace vigil {
class ClassBuilder;
}

namespace vigil::game {

// Lets a body cling to the wall in front of it and crawl over it: each physics step four probe
// rays find the wall, the body is drawn to a small gap from it and turned to face it, and the
// keyboard or controller axes move it along the surface. "Jump" pushes it up and off the wall.
// Gravity stays off for as long as the component lives.
class PlayerClimbing : public Component {
 public:
  float speed = 5;
  Ref<Rigidbody> rb;

  static void reflect(ClassBuilder& c);
  void start() override;
  void fixedUpdate() override;

  void handleClimbing(Vec2 input, float climbSpeed);
};

}  // namespace vigil::game
