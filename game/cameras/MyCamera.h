#pragma once

#include <cstdint>

#include "cameras/CameraSpawnEvent.h"
#include "cameras/OrbitMotion.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "math/Rotation.h"
#include "math/Types.h"
#include "physics/Rigidbody.h"
#include "render/Camera.h"

namespace vigil {
class ClassBuilder;
class Collision;
}  // namespace vigil

namespace vigil::game {

// The camera rig that follows the player's vehicle: the rig orbits the vehicle at a fixed
// distance (turned by the joystick while the screen is touched), the camera inside it slides
// with the vehicle's sideways drift, the field of view opens with speed, and a reported
// collision jolts the pivot between rig and camera and makes the field of view wobble.
class MyCamera : public Component {
 public:
  enum class CameraMode : int32_t {
    TPS = 0,
    FPS = 1,
    WHEEL = 2,
    FIXED = 3,
    CINEMATIC = 4,
    TOP = 5
  };
  using onVyrCameraSpawned = CameraSpawnEvent::Handler;

  // Raised with the rig's object whenever a rig is enabled.
  static inline CameraSpawnEvent OnVyrCameraSpawned;

  bool isRendering = true;
  Ref<GameObject> playerCar;
  Ref<Camera> thisCam;  // found among the rig's objects when it wakes
  Ref<GameObject> pivot;
  CameraMode cameraMode = CameraMode::TPS;
  CameraMode lastCameraMode = CameraMode::TPS;
  float TPSTiltMaximum = 15;
  float TPSTiltMultiplier = 2;
  float TPSMinimumFOV = 50;
  float TPSMaximumFOV = 70;
  float hoodCameraFOV = 60;
  float orbitXSpeed = 7.5f;  // the orbit's distance
  float orbitYSpeed = 5;
  float minOrbitY = -20;
  float maxOrbitY = 80;
  float yMinLimit = 0;
  float yMaxLimit = 80;
  float smoothTime = 2;
  // How fast, per second, the yaw swings round behind the vehicle's heading; 0 leaves the yaw
  // wherever the player turned it.
  float headingFollowRate = 0;

  // Run-time state (not set by scenes).
  Ref<Rigidbody> playerRigid;
  float playerSpeed = 0;         // smoothed forward speed of the vehicle
  Vec3 playerVelocity{0, 0, 0};  // in the vehicle's own axes
  float TPSTiltAngle = 0;
  float targetFieldOfView = 60;
  Vec3 collisionVector{0, 0, 0};  // in the rig's axes, over 30
  Vec3 collisionPos{0, 0, 0};
  Quat collisionRot = Rotation::identity();
  float index = 0;  // phase of the field-of-view wobble, radians
  OrbitMotion orbit;

  static void reflect(ClassBuilder& c);
  void awake() override;
  void onEnable() override;
  void update() override;
  void lateUpdate() override;

  void SetTarget(GameObject* player);
  void RemoveTarget();
  void ChangeCamera(CameraMode mode) { cameraMode = mode; }
  // The mode by its number, for scene bindings.
  void ChangeCamera(int mode) { cameraMode = static_cast<CameraMode>(mode); }
  void ToggleCamera(bool state) { isRendering = state; }
  void Collision(const vigil::Collision& collision);
  static float ClampAngle(float angle, float min, float max) {
    return OrbitMotion::clampAngle(angle, min, max);
  }

 private:
  void acquireTarget();
  void reset();
  void effects(float dt);
  void orbitStep(float dt);
};

}  // namespace vigil::game
