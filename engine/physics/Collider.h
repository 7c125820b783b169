#pragma once

#include <cstdint>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "math/Types.h"
#include "physics/ColliderShape.h"
#include "physics/Pose.h"
#include "physics/TriangleMesh.h"
#include "physics/Unshared.h"

namespace vigil {

class ColliderProxy;
class Rigidbody;

// Base of the shapes that take part in physics. A collider moves with the Rigidbody on its
// object or its nearest ancestor (its attached body); without one it is static. A trigger
// reports overlaps and pushes nothing. The collider is in the world while it is enabled on an
// active object.
class Collider : public Component {
 public:
  // Out of line, where the proxy is a complete type.
  Collider();
  ~Collider() override;

  static void reflect(ClassBuilder& c);

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  // The shape's offset in the object's frame.
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);
  // Layers this collider may touch; the world's layer matrix narrows it further.
  uint32_t collisionMask() const { return static_cast<uint32_t>(collisionMask_); }
  void setCollisionMask(uint32_t mask);

  Rigidbody* attachedRigidbody() const;

  // Where the shape sits in the world: the object's pose with the centre applied.
  virtual Pose shapePose() const;
  // The shape's surface in the world; curved shapes come as polyhedra.
  virtual void appendWorldTriangles(TriangleMesh& out) const = 0;
  // The Bullet shape in the shape's own frame, sized for the object's world scale.
  virtual ColliderShape createShape(Vec3 scale) const = 0;
  // A concave shape cannot move with a body and stays static.
  virtual bool isConcave() const { return false; }
  // A character controller's capsule is moved by its own code and never joins a body.
  virtual bool isController() const { return false; }

  void onEnable() override;
  void onDisable() override;

 protected:
  Collider(const Collider&);
  // Subclasses call this when a size changes, so the world rebuilds the shape.
  void shapeChanged();
  ColliderProxy* proxy() const { return proxy_.get(); }

 private:
  friend class ContactDelivery;
  friend class PhysicsWorld;

  bool isTrigger_ = false;
  Vec3 center_{0, 0, 0};
  int collisionMask_ = -1;
  Unshared<ColliderProxy> proxy_;
};

}  // namespace vigil
