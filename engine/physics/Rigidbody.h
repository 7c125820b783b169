#pragma once

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "math/Types.h"
#include "physics/ForceMode.h"
#include "physics/Unshared.h"

class btActionInterface;
class btRigidBody;

namespace vigil {

class BodyProxy;

// Puts its object under physics: the colliders on the object and below it (down to the next
// Rigidbody) move as one body. A dynamic body moves by forces and gravity and writes its pose to
// the transform after every step; a kinematic one is moved only by its transform and pushes
// dynamic bodies out of its way. Setting the transform teleports either. Switching the object
// or the component off takes the body out of the world; it comes back at rest.
class Rigidbody : public Component {
 public:
  // Out of line, where the proxy is a complete type.
  Rigidbody();
  Rigidbody(const Rigidbody&);
  ~Rigidbody() override;

  static void reflect(ClassBuilder& c);

  float mass() const { return mass_; }
  void setMass(float mass);
  // Making a body kinematic stops it where it is; making it dynamic again starts it from rest.
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  // Velocity lost per second, roughly as a fraction (0: none).
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);

  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  // Degrees per second about each world axis.
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 degreesPerSecond);
  // The body's pose in the world (the transform's, as of the last step).
  Vec3 position() const;
  Quat rotation() const;

  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `position`, from full force at the explosion down to nothing at
  // `radius` (measured to the nearest point of the body's bounds; a radius of 0 reaches
  // everywhere at full force). The push points from a point `upwardsModifier` below the
  // explosion to the body's centre, so a positive modifier lifts bodies.
  void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // For packages built on Bullet: the body while it is in the world, else null.
  btRigidBody* nativeBody() const;
  // A Bullet action (a vehicle) that drives this body: stepped with the world while the body is
  // in it and dropped when the body leaves, after which hasAction() is false.
  void addAction(btActionInterface& action);
  void removeAction(btActionInterface& action);
  bool hasAction(const btActionInterface& action) const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  void settingsChanged();
  // The body with its shapes and mass as they are now, or null outside the world.
  btRigidBody* ready() const;

  float mass_ = 1;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  Unshared<BodyProxy> proxy_;
};

}  // namespace vigil
