#pragma once

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "spline/SplinePath.h"

namespace vigil {

// Moves its object along a path at a steady speed, facing the way it goes, once per fixed step
// (so a kinematic Rigidbody on the object is carried along and pushes what is in its way). At the
// end of the path it stops, or with `loop` goes round again (from the start of an open path). A
// negative speed runs the path backwards. It sets off `startDistance` metres into its way: along
// the path from its first point, or back from its last with a negative speed (so several riders
// of one path start apart); the offset wraps round a closed or looping path and is clamped to an
// open one. Switching the component off halts it where it is; pause() holds it until resume(),
// whatever else happens.
class SplineFollower : public Component {
 public:
  enum class State { Moving, Paused, Stopped, Finished };

  static void reflect(ClassBuilder& c);

  SplinePath* path() const { return path_.get(); }
  void setPath(SplinePath* path) { path_ = path; }
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float startDistance() const { return startDistance_; }
  void setStartDistance(float metres) { startDistance_ = metres; }
  // How far along the path it is.
  float distance() const { return distance_; }
  State state() const { return state_; }

  // Halts and goes back to where it set off (`startDistance` into its way).
  void stop();
  // Halts where it is, until resume().
  void pause();
  // Moves on from where it is; one that reached the end of a path it does not loop stays
  // there until stop() takes it back to the start.
  void resume();

  void start() override;
  void fixedUpdate() override;

 private:
  void place(const SplinePath& path);
  // Where on `path` it sets off, `startDistance` into its way.
  float startOn(const SplinePath& path) const;

  Ref<SplinePath> path_;
  float speed_ = 5;
  bool loop_ = true;
  float startDistance_ = 0;
  float distance_ = 0;
  State state_ = State::Moving;
};

}  // namespace vigil
