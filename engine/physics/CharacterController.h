#pragma once

#include <cstdint>

#include "physics/CapsuleSize.h"
#include "physics/CharacterMotion.h"
#include "physics/Collider.h"

namespace vigil {

// An upright capsule moved only by move(): it slides along what it meets, climbs slopes up to
// the slope limit and steps up ledges up to the step offset, keeping a skin of space around it.
// It is a collider like any other for triggers, queries and bodies that hit it, but never part
// of a body. `height` is from end to end, caps included; the capsule ignores the object's
// rotation.
class CharacterController : public Collider {
 public:
  using Collided = CharacterMotion::Collided;

  static void reflect(ClassBuilder& c);

  // Moves by the displacement as far as the world lets it; returns where it touched (Sides,
  // Above, Below bits).
  uint32_t move(Vec3 motion);
  // Whether the last move touched ground below.
  bool isGrounded() const { return (flags_ & Collided::Below) != 0; }
  uint32_t collisionFlags() const { return flags_; }
  // The displacement of the last move over the frame's delta time.
  Vec3 velocity() const { return velocity_; }

  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  float slopeLimit() const { return slopeLimit_; }
  void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  float stepOffset() const { return stepOffset_; }
  void setStepOffset(float offset) { stepOffset_ = offset; }
  float skinWidth() const { return skinWidth_; }
  void setSkinWidth(float width) { skinWidth_ = width; }

  Pose shapePose() const override;
  void appendWorldTriangles(TriangleMesh& out) const override;
  ColliderShape createShape(Vec3 scale) const override;
  bool isController() const override { return true; }

 private:
  CapsuleSize scaledSize(Vec3 scale) const;

  float radius_ = 0.5f;
  float height_ = 2;
  float slopeLimit_ = 45;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.08f;
  uint32_t flags_ = Collided::None;
  Vec3 velocity_{0, 0, 0};
};

}  // namespace vigil
