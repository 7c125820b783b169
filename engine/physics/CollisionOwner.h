#pragma once

#include <cstdint>

#include "physics/LayerMask.h"

namespace vigil {

class BodyProxy;
class ColliderProxy;

// What the world knows of one Bullet collision object, reached through its user pointer: the
// collider or body it stands for and how it filters pairs and queries.
struct CollisionOwner {
  enum class Motion { Static, Kinematic, Dynamic };

  ColliderProxy* collider = nullptr;  // set when the object is one collider's own
  BodyProxy* body = nullptr;          // the body the object is, or moves with
  Motion motion = Motion::Static;
  bool trigger = false;
  uint32_t layer = layerBit(0);
  uint32_t collidesWith = AllLayers;   // the collider's mask narrowed by the layer matrix
  uint32_t queryLayers = layerBit(0);  // layers of all colliders on the object, for queries

  // The collider behind a contact or hit on this object; `child` is the compound child index
  // Bullet reports (meaningless for objects of one collider).
  ColliderProxy* colliderAt(int child) const { return collider ? collider : bodyColliderAt(child); }

 private:
  ColliderProxy* bodyColliderAt(int child) const;
};

}  // namespace vigil
