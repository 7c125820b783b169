/*
 * Each physics step passes the axes to handleClimbing, which averages the normals found by four
 * probe rays and casts a fifth ray against that average to get one wall point and normal. Position
 * and rotation are eased toward that hit before the velocity is set. A step that finds no wall
 * leaves the body's position, rotation and velocity as they were.
 */
#include "player/PlayerClimbing.h"

#include "core/ClassBuilder.h"
#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "input/Input.h"
#include "joystick/Joystick.h"
#include "math/Format.h"
#include "math/Mathf.h"
#include "math/Rotation.h"
#include "physics/Physics.h"
#include "state/Axis.h"

namespace vigil::game {
namespace {

// How far from the surface the body hangs.
constexpr float wallGap = 0.05f;

}  // namespace

void PlayerClimbing::reflect(ClassBuilder& c) {
  c.field("speed", &PlayerClimbing::speed);
}

void PlayerClimbing::start() {
  rb = gameObject().getComponent<Rigidbody>();
  if (Rigidbody* body = rb.get()) body->setUseGravity(false);
}

void PlayerClimbing::fixedUpdate() {
  handleClimbing(Vec2(Input::getAxis(Axis::HORIZONTAL), Input::getAxis(Axis::VERTICAL)), speed);
}

void PlayerClimbing::handleClimbing(Vec2 input, float climbSpeed) {
  Rigidbody* body = rb.get();
  if (!body) return;
  Transform& t = transform();
  const Vec3 forward = t.forward();

  // Four rays from the corners of a unit square around the body, straight ahead.
  Vec3 offset = t.transformDirection(Vec3(0.5f, 0.5f, 0.0f));
  // A quarter turn about forward carries the offset to the next corner, in local axes from (0.5,
  // 0.5) to (-0.5, 0.5).
  const Quat quarterTurn = Rotation::angleAxis(90, forward);
  Vec3 normalSum(0.0f);
  int hits = 0;
  for (int i = 0; i < 4; ++i) {
    if (const auto hit = Physics::raycast(t.position() + offset, forward)) {
      normalSum += hit->normal;
      ++hits;
    }
    offset = quarterTurn * offset;
  }
  if (hits == 0) return;
  // Dividing by the hits, not by four, averages just the rays that met something; the minus points
  // the ray into the wall. The return above rules out a division by zero.
  const auto wall = Physics::raycast(t.position(), -normalSum / static_cast<float>(hits));
  if (!wall) return;

  const Vec3 n = wall->normal;
  const float s = Time::deltaTime();
  // At a 0.02 s step the factor is 5 * 0.02 = 0.1, so a tenth of the way is covered; the clamp
  // keeps a long step from overshooting.
  t.setPosition(Mathf::lerp(t.position(), wall->point + n * wallGap, Mathf::clamp01(5 * s)));
  t.setRotation(Rotation::lookRotation(Mathf::lerp(forward, -n, Mathf::clamp01(10 * s))));
  body->setUseGravity(false);
  // Uses the rotation set just above, so the input follows the body's new facing.
  body->setVelocity(t.transformDirection(Vec3(input.x, input.y, 0.0f)) * climbSpeed);
  // Comes last so that the jump replaces the climbing velocity instead of being overwritten by it.
  if (Joystick::getButtonDown("Jump")) body->setVelocity(Vec3(0, 5, 0) + n * 2.0f);

  Log::info("position: " + Format::vec3(t.localEulerAngles()) +
            " player: " + Format::vec3(t.forward()));
}

}  // namespace vigil::game
