#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace vigil {

struct CollisionOwner;

// Which collision objects Bullet may pair up: layers and masks both ways, never a body with a
// trigger that moves with it, triggers with anything but two static objects, and solids only
// when one of them is a dynamic body.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  static bool wantPair(const CollisionOwner& a, const CollisionOwner& b);
};

}  // namespace vigil
