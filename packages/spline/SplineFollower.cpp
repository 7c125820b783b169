/*
 * Moves an object along a SplinePath by keeping its distance_ and turning that into a pose in
 * place(). start() and stop() set the distance through startOn(), and fixedUpdate() advances it
 * while state_ is Moving. Reaching the end without looping sets Finished, which resume() leaves
 * alone and stop() clears.
 */
#include "spline/SplineFollower.h"

#include <cmath>

#include "core/FrameClock.h"
#include "core/GameObject.h"
#include "math/Mathf.h"
#include "math/Rotation.h"

namespace vigil {

void SplineFollower::reflect(ClassBuilder& c) {
  c.field("path", &SplineFollower::path_)
      .field("speed", &SplineFollower::speed_)
      .field("loop", &SplineFollower::loop_)
      .field("startDistance", &SplineFollower::startDistance_)
      .method("Stop", &SplineFollower::stop)
      .method("Pause", &SplineFollower::pause)
      .method("Resume", &SplineFollower::resume);
}

void SplineFollower::stop() {
  state_ = State::Stopped;
  if (const SplinePath* path = path_.get()) {
    distance_ = startOn(*path);
    place(*path);
  } else {
    distance_ = 0;
  }
}

void SplineFollower::pause() {
  // A stopped or finished follower keeps its state, so pausing cannot make a finished one
  // resumable.
  if (state_ == State::Moving) state_ = State::Paused;
}

void SplineFollower::resume() {
  if (state_ != State::Finished) state_ = State::Moving;
}

void SplineFollower::start() {
  if (const SplinePath* path = path_.get()) {
    distance_ = startOn(*path);
    place(*path);
  }
}

float SplineFollower::startOn(const SplinePath& path) const {
  const float length = path.length();
  // On a path of length 100, a start distance of 10 gives 90 when running backwards.
  const float along = speed_ < 0 ? length - startDistance_ : startDistance_;
  // The end itself stays the end: wrapped to 0, a backwards rider of an open path would set
  // off from the wrong end.
  if (along >= 0 && along <= length) return along;
  if ((loop_ || path.closed()) && length > 0) return Mathf::repeat(along, length);
  return Mathf::clamp(along, 0.0f, length);
}

void SplineFollower::fixedUpdate() {
  const SplinePath* path = path_.get();
  if (state_ != State::Moving || !path) return;
  const float length = path->length();
  distance_ += speed_ * Time::deltaTime();
  const bool pastEnd = speed_ >= 0 ? distance_ >= length : distance_ <= 0;
  if (pastEnd) {
    if (loop_ && length > 0) {
      // Keeps the overshoot, so the pace stays even across the seam: 100.3 on a length of 100 goes
      // on from 0.3.
      distance_ = Mathf::repeat(distance_, length);
    } else {
      distance_ = speed_ >= 0 ? length : 0;
      state_ = State::Finished;
    }
  }
  place(*path);
}

void SplineFollower::place(const SplinePath& path) {
  // The tangent points toward increasing distance, so it is flipped when running backwards.
  const Vec3 heading = path.directionAt(distance_) * (speed_ < 0 ? -1.0f : 1.0f);
  Transform& t = transform();
  // A zero heading gives no direction to face; the object then keeps its rotation.
  if (glm::dot(heading, heading) > 0) {
    t.setPositionAndRotation(path.pointAt(distance_), Rotation::lookRotation(heading));
  } else {
    t.setPosition(path.pointAt(distance_));
  }
}

}  // namespace vigil
