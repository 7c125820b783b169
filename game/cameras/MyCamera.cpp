/*
 * Moves a camera rig round a vehicle in two halves of a frame: update() samples the vehicle's
 * velocity and eases the field of view, then lateUpdate() turns that velocity into camera offsets
 * and a new field-of-view target and steps the orbit. The target comes from SetTarget() or from
 * playerCar being filled in, when update() fetches the rigid body. Collision() loads collisionPos,
 * collisionRot and index, which effects() and update() wear down over the following frames.
 */
#include "cameras/MyCamera.h"

#include <cmath>

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "input/Input.h"
#include "joystick/Joystick.h"
#include "math/Mathf.h"
#include "physics/Collision.h"

namespace vigil::game {
namespace {

// Field of view of the FIXED mode after a reset.
constexpr float fixedFieldOfView = 60;

// The vehicle's heading about the vertical, from its forward axis so that a leaning bike or a
// car on its side still reads the way it points; NaN when it points straight up or down.
float headingOf(const Transform& vehicle) {
  const Vec3 f = vehicle.forward();
  // A horizontal part shorter than 0.001 counts as vertical, since its direction means little.
  // Otherwise a forward axis of (0, 0, 1) reads 0 degrees and (1, 0, 0) reads 90.
  if (f.x * f.x + f.z * f.z < 1e-6f) return NAN;
  return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

}  // namespace

void MyCamera::reflect(ClassBuilder& c) {
  using M = MyCamera;
  const std::initializer_list<std::pair<const char*, CameraMode>> modes = {
      {"TPS", CameraMode::TPS},
      {"FPS", CameraMode::FPS},
      {"WHEEL", CameraMode::WHEEL},
      {"FIXED", CameraMode::FIXED},
      {"CINEMATIC", CameraMode::CINEMATIC},
      {"TOP", CameraMode::TOP}};
  c.field("isRendering", &M::isRendering)
      .field("playerCar", &M::playerCar)
      .field("thisCam", &M::thisCam)
      .field("pivot", &M::pivot)
      .field("cameraMode", &M::cameraMode, modes, "CameraMode")
      .field("lastCameraMode", &M::lastCameraMode, modes, "CameraMode")
      .field("TPSTiltMaximum", &M::TPSTiltMaximum)
      .field("TPSTiltMultiplier", &M::TPSTiltMultiplier)
      .field("TPSMinimumFOV", &M::TPSMinimumFOV)
      .field("TPSMaximumFOV", &M::TPSMaximumFOV)
      .field("hoodCameraFOV", &M::hoodCameraFOV)
      .field("orbitXSpeed", &M::orbitXSpeed)
      .field("orbitYSpeed", &M::orbitYSpeed)
      .field("minOrbitY", &M::minOrbitY)
      .field("maxOrbitY", &M::maxOrbitY)
      .field("yMinLimit", &M::yMinLimit)
      .field("yMaxLimit", &M::yMaxLimit)
      .field("smoothTime", &M::smoothTime)
      .field("headingFollowRate", &M::headingFollowRate)
      .method("RemoveTarget", &M::RemoveTarget)
      .method("ChangeCamera", static_cast<void (M::*)(int)>(&M::ChangeCamera))
      .method("ToggleCamera", &M::ToggleCamera);
}

void MyCamera::awake() {
  thisCam = gameObject().getComponentInChildren<Camera>();
}

void MyCamera::onEnable() {
  OnVyrCameraSpawned.raise(gameObject());
}

void MyCamera::SetTarget(GameObject* player) {
  playerCar = player;
  acquireTarget();
}

void MyCamera::RemoveTarget() {
  transform().setParent(nullptr, true);
  playerCar = nullptr;
  playerRigid = nullptr;
}

// update() calls this again while the car or its rigid body is missing, so playerCar may be empty
// here. The yaw is set outright so that the rig starts behind the vehicle instead of swinging
// there.
void MyCamera::acquireTarget() {
  GameObject* car = playerCar.get();
  if (!car) return;
  playerRigid = car->getComponent<Rigidbody>();
  reset();
  if (headingFollowRate > 0) {
    if (const float heading = headingOf(car->transform()); !std::isnan(heading)) {
      orbit.rotationYAxis = heading;
    }
  }
}

void MyCamera::update() {
  Camera* cam = thisCam.get();
  GameObject* view = cam ? &cam->gameObject() : nullptr;
  if (!isRendering) {
    if (view && view->activeSelf()) view->setActive(false);
    return;
  }
  if (view && !view->activeInHierarchy()) view->setActive(true);
  if (!playerCar || !playerRigid) {
    acquireTarget();
    return;
  }
  const float dt = Time::deltaTime();
  playerVelocity = playerCar->transform().inverseTransformDirection(playerRigid->velocity());
  playerSpeed = Mathf::lerp(playerSpeed, playerVelocity.z, 5 * dt);
  if (index > 0) index -= 5 * dt;
  if (cam) cam->fieldOfView = Mathf::lerp(cam->fieldOfView, targetFieldOfView, 5 * dt);
}

void MyCamera::lateUpdate() {
  if (!playerCar || !playerRigid || !playerCar->activeSelf()) return;
  const float dt = Time::deltaTime();
  effects(dt);
  orbitStep(dt);
  if (cameraMode != lastCameraMode) reset();
  lastCameraMode = cameraMode;
}

void MyCamera::effects(float dt) {
  const float vx = playerVelocity.x;
  // The offset is opposite in sign to the drift and grows with it. With the default settings a
  // sideways speed of 10 gives 2 × lerp(0, -15, 0.2) = -6, so the camera heads for a local x of
  // -0.6.
  TPSTiltAngle =
      TPSTiltMultiplier *
      Mathf::lerp(0.0f, TPSTiltMaximum * Mathf::clamp(-vx, -1.0f, 1.0f), std::abs(vx) / 50);
  if (Camera* cam = thisCam.get()) {
    Transform& view = cam->transform();
    view.setLocalPosition(
        Mathf::lerp(view.localPosition(), Vec3(TPSTiltAngle / 10, 0, 0), Mathf::clamp01(3 * dt)));
  }
  // Unscaled time lets the knock's offset fade even when dt is 0. The pivot below chases these
  // fading values at 10 * dt instead of copying them, so a knock eases in rather than snapping.
  collisionPos =
      Mathf::lerp(collisionPos, Vec3(0.0f), Mathf::clamp01(5 * Time::unscaledDeltaTime()));
  if (dt != 0) collisionRot = Rotation::lerp(collisionRot, Rotation::identity(), 5 * dt);
  if (GameObject* p = pivot.get()) {
    Transform& pt = p->transform();
    pt.setLocalPose(Mathf::lerp(pt.localPosition(), collisionPos, Mathf::clamp01(10 * dt)),
                    Rotation::lerp(pt.localRotation(), collisionRot, 10 * dt));
  }
  // With the defaults a speed of 75 gives lerp(50, 70, 0.5) = 60. The cosine swings this by up to
  // 5 either way while index runs down, and adds a steady 5 once index rests near 0.
  targetFieldOfView =
      Mathf::lerp(TPSMinimumFOV, TPSMaximumFOV, std::abs(playerSpeed) / 150) + 5 * std::cos(index);
}

void MyCamera::orbitStep(float dt) {
  if (Input::pointer().held) {
    const float h = Joystick::getAxis("Horizontal");
    const float v = Joystick::getAxis("Vertical");
    orbit.velocityX += orbitYSpeed * h * maxOrbitY;
    orbit.velocityY += minOrbitY * v * maxOrbitY;
  }
  if (headingFollowRate > 0) {
    if (const float heading = headingOf(playerCar->transform()); !std::isnan(heading)) {
      // The yaw is not wrapped, so a plain difference could span whole turns; deltaAngle takes the
      // short way. From 350 to 10 is +20, and at rate 2 and 0.02 s the yaw becomes 350.8. The
      // clamp keeps a long frame from overshooting.
      orbit.rotationYAxis +=
          Mathf::deltaAngle(orbit.rotationYAxis, heading) * Mathf::clamp01(headingFollowRate * dt);
    }
  }
  orbit.step(transform(), playerCar->transform().position(), orbitXSpeed, yMinLimit, yMaxLimit,
             smoothTime, dt);
}

// Leaves index, playerSpeed and the orbit's angles alone, so the orbit goes on from the same yaw
// and pitch after a change of mode.
void MyCamera::reset() {
  TPSTiltAngle = 0;
  collisionPos = Vec3(0.0f);
  collisionRot = Rotation::identity();
  if (Camera* cam = thisCam.get()) cam->transform().setLocalPose(Vec3(0.0f), Rotation::identity());
  if (GameObject* p = pivot.get()) p->transform().setLocalPose(collisionPos, collisionRot);
  // The engine's cameras are always perspective, so there is no projection to set back.
  switch (cameraMode) {
    case CameraMode::TPS:
      transform().setParent(nullptr, true);
      targetFieldOfView = TPSMaximumFOV;
      break;
    case CameraMode::FPS:
      transform().setLocalPose(Vec3(0.0f), Rotation::identity());
      targetFieldOfView = hoodCameraFOV;
      break;
    case CameraMode::FIXED:
      transform().setLocalPose(Vec3(0.0f), Rotation::identity());
      targetFieldOfView = fixedFieldOfView;
      break;
    default:
      break;
  }
}

void MyCamera::Collision(const vigil::Collision& collision) {
  if (!enabled() || !isRendering || cameraMode != CameraMode::TPS) return;
  // A report without contact points has no direction to jolt along.
  if (collision.contacts().empty()) return;
  const Vec3 relative = collision.relativeVelocity();
  const Vec3 n = collision.contacts().front().normal;
  const Vec3 u = transform().up();
  // Knocks along the rig's up axis (kerbs, landings) count less.
  const Vec3 v = relative * (1 - std::abs(glm::dot(u, n)));
  const float speed = glm::length(v);
  // A knock straight along the up axis scales v to zero, which must not reach the division below.
  if (speed <= 0) return;
  const float b = std::abs(glm::dot(n, v / speed));
  // speed * b is the part of v along the contact normal, so a fast scrape along a wall is ignored
  // while a head-on hit counts.
  if (speed * b < 5) return;
  collisionVector = transform().inverseTransformDirection(v) / 30.0f;
  // Offsets of successive knocks add up, while the rotation is replaced. A v of 15 along the rig's
  // z axis gives collisionVector.z 0.5: the offset moves by -2.5 and the pitch becomes -5 degrees.
  collisionPos -= 5.0f * collisionVector;
  collisionRot = Rotation::fromEuler(
      {-10 * collisionVector.z, -10 * collisionVector.y, -10 * collisionVector.x});
  if (Camera* cam = thisCam.get()) {
    targetFieldOfView = cam->fieldOfView - Mathf::clamp(glm::length(relative), 0.0f, 15.0f);
  }
  // Past the threshold the product is at least 250, so index starts at 10; update() takes off 5
  // per second, which makes the wobble last about two seconds.
  index = Mathf::clamp(b * speed * 50, 0.0f, 10.0f);
}

}  // namespace vigil::game
