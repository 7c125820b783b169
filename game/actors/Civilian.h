#pragma once

#include "core/Component.h"
#include "core/Ref.h"

namespace vigil {
class Animator;
class Collider;
class Collision;
class SplineFollower;
}  // namespace vigil

namespace vigil::game {

// A pedestrian on a path. One tagged "civilian" stops and cowers while the player is near and
// walks on when the player has gone; a protected one (its first box collider sits on an object
// tagged "End") loses the level when the player runs into it.
class Civilian : public Component {
 public:
  void awake() override;

  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  bool cowers() const;
  bool isProtected() const;

  Ref<SplineFollower> follower_;
  Ref<Animator> animator_;
};

}  // namespace vigil::game
