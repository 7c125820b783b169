/*
 * Splits the hero's control in two: the physics step moves him, while the frame update only sets
 * the walk animation. DetectMovement moves the controller first along the ground, then by
 * playerVelocity, which carries over from step to step so that jumps and falls build up.
 */
#include "player/PlayerMovement.h"

#include <cmath>

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "joystick/Joystick.h"
#include "math/Rotation.h"
#include "state/Axis.h"

namespace vigil::game {
namespace {

constexpr float runDeflection = 0.8f;
// The degrees in a radian as the heading has always been computed.
constexpr float degreesPerRadian = 57.29578f;

}  // namespace

void PlayerMovement::reflect(ClassBuilder& c) {
  c.field("controller", &PlayerMovement::controller)
      .field("cam", &PlayerMovement::cam)
      .field("isSwinging", &PlayerMovement::isSwinging);
}

void PlayerMovement::awake() {
  player_anim = CharacterAnimation::of(gameObject());
}

void PlayerMovement::DetectMovement() {
  CharacterController* cc = controller.get();
  if (!cc) return;
  const float dt = Time::deltaTime();
  groundedPlayer = cc->isGrounded();
  // Standing would otherwise keep piling up falling speed; upward speed is left alone so that a
  // jump is not cut short.
  if (groundedPlayer && playerVelocity.y < 0) playerVelocity.y = 0;

  const float h = Joystick::getAxis(Axis::HORIZONTAL);
  const float v = Joystick::getAxis(Axis::VERTICAL);
  const Vec3 input(h, 0.0f, v);
  const float length = glm::length(input);
  // A centred stick has length 0, and dividing by it would give no usable direction.
  const Vec3 dir = length > 0 ? input / length : Vec3(0.0f);

  // Speed is fixed: the stick only chooses where to go, and running is a look, not a pace.
  walk_speed = 4;
  if (CharacterAnimation* anim = player_anim.get()) {
    // Each axis is tested by itself: a diagonal of (0.7, 0.7) does not count as running, though
    // (0.8, 0) does.
    anim->run(h >= runDeflection || v >= runDeflection || h <= -runDeflection ||
              v <= -runDeflection);
  }

  if (glm::length(dir) >= 0.1f) {
    const float camHeading = cam ? cam->transform().eulerAngles().y : 0.0f;
    // With x first, the angle is measured from straight ahead: stick forward (0, 1) gives 0
    // degrees, stick right (1, 0) gives 90. The camera's heading is then added.
    const float heading = std::atan2(dir.x, dir.z) * degreesPerRadian + camHeading;
    const Vec3 m = Rotation::angleAxis(heading, Vec3(0, 1, 0)) * Vec3(0, 0, 1);
    cc->move(glm::normalize(m) * walk_speed * dt);
    transform().setRotation(Rotation::lookRotation(m));
  }

  // Swinging suspends only the vertical part; the stick still moves and turns him.
  if (isSwinging) return;
  if (Joystick::getButtonDown("Jump") && groundedPlayer) {
    // With the default values this is sqrt(1 * -3 * -9.81), about 5.4 units per second upward.
    // Gravity must stay negative for the root to exist.
    playerVelocity.y += std::sqrt(jumpHeight * -3.0f * gravityValue);
  }
  playerVelocity.y += gravityValue * dt;
  cc->move(playerVelocity * dt);
}

void PlayerMovement::AnimatePlayerWalk() {
  if (CharacterAnimation* anim = player_anim.get()) {
    anim->walk(Joystick::getAxis(Axis::HORIZONTAL) != 0 || Joystick::getAxis(Axis::VERTICAL) != 0);
  }
}

}  // namespace vigil::game
