#pragma once

#include <vector>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "math/Types.h"
#include "physics/Unshared.h"
#include "vehicle/VehicleInput.h"

namespace vigil {

class GameObject;
class Rigidbody;
class VehicleRig;

// Drives the Rigidbody on its object as a raycast vehicle: suspended wheels, an engine, brakes
// and steering whose reach narrows with speed. The input comes through setInput. Subclasses
// say where the wheels sit and add what their kind needs.
//
// The vehicle runs while its object is active, the component enabled and the body dynamic; a
// kinematic body stands where it is, and switching the object off and on restarts it at rest.
class VehicleController : public Component {
 public:
  VehicleController();
  VehicleController(const VehicleController&);
  ~VehicleController() override;

  static void reflect(ClassBuilder& c);

  void setInput(const VehicleInput& input) { input_ = input; }
  const VehicleInput& input() const { return input_; }
  // Metres per second along the vehicle's forward axis (negative when reversing).
  float forwardSpeed() const;
  // The steered wheels' angle now, in degrees (positive to the right).
  float steerAngle() const { return steerAngle_; }
  // How far the steered wheels may turn at a speed: from maxSteerAngle at rest down to
  // highSpeedSteerAngle at highSpeed and above.
  float steerLimitAt(float speed) const;
  size_t wheelCount() const;
  bool wheelOnGround(size_t wheel) const;

  void fixedUpdate() override;
  void lateUpdate() override;
  void onDisable() override;

 protected:
  struct Wheel {
    Vec3 connection;  // in the object's frame, where the suspension is fixed
    bool steered;
    bool driven;
  };
  // Where the wheels sit, in the order wheelVisuals follows.
  virtual std::vector<Wheel> layout() const = 0;
  // Called every step after the wheels took the input; `dt` is the fixed step.
  virtual void stabilize(Rigidbody& body, float dt);

  // Settings, with a car's defaults; scene files set them by these names without the '_'.
  float wheelBase_ = 2.6f;    // from the front axle to the rear one
  float axleHeight_ = -0.3f;  // of the suspension's fixing points
  float axleOffset_ = 0;      // forward shift of the midpoint between the axles
  float wheelRadius_ = 0.4f;
  float suspensionRestLength_ = 0.3f;
  float suspensionStiffness_ = 30;
  float suspensionDamping_ = 4.4f;      // on extension
  float suspensionCompression_ = 2.3f;  // on compression
  float frictionSlip_ = 3;
  float rollInfluence_ = 0.1f;
  float motorForce_ = 6000;  // N, shared by the driven wheels
  float brakeForce_ = 9000;  // N, shared by all wheels
  float coastBrake_ = 400;   // N, rolling resistance without throttle
  float maxSpeed_ = 45;      // m/s, the engine pulls no further
  float maxSteerAngle_ = 35;
  float highSpeedSteerAngle_ = 8;
  float highSpeed_ = 30;   // m/s
  float steerRate_ = 180;  // degrees per second the steered wheels turn

 private:
  // The rig for the body now in the world, built or attached as needed; null while the vehicle
  // cannot run.
  VehicleRig* rigFor(Rigidbody* body);
  void drive(VehicleRig& rig, float dt);

  std::vector<Ref<GameObject>> wheelVisuals_;

  VehicleInput input_;
  float steerAngle_ = 0;
  std::vector<Wheel> wheels_;  // as the rig was built
  Unshared<VehicleRig> rig_;
};

}  // namespace vigil
