#include "actors/Traffic.h"

#include <algorithm>

#include "core/ClassBuilder.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "math/Rotation.h"
#include "physics/Collider.h"
#include "physics/Collision.h"
#include "physics/Rigidbody.h"
#include "rotator/Rotator.h"
#include "spline/SplineFollower.h"
#include "state/GameConstants.h"

namespace vigil::game {
namespace {

constexpr const char* ACTION_TAG = "Action";
constexpr const char* VEHICLE_TAG = "Vehicle";
constexpr float ACTION_CLEAR_DELAY = 5;
constexpr float CAR_CLEAR_DELAY = 3;
constexpr float WRECK_LIFETIME = 5;

}  // namespace

void Traffic::reflect(ClassBuilder& c) {
  c.field("explosion", &Traffic::explosion)
      .method("resumeMove", &Traffic::resumeMove)
      .method("destroyCar", &Traffic::destroyCar);
}

void Traffic::awake() {
  follower_ = gameObject().getComponent<SplineFollower>();
}

bool Traffic::isVehicle() const {
  return gameObject().compareTag(VEHICLE_TAG);
}

const Traffic* Traffic::carBody(const Collider& other) {
  if (other.isTrigger()) return nullptr;
  return other.gameObject().getComponent<Traffic>();
}

bool Traffic::inSensor(const GameObject& car) const {
  return std::any_of(carsInSensor_.begin(), carsInSensor_.end(),
                     [&car](const Ref<GameObject>& c) { return c.get() == &car; });
}

void Traffic::onTriggerEnter(Collider& other) {
  GameObject& o = other.gameObject();
  const Traffic* car = o.compareTag(VEHICLE_TAG) ? carBody(other) : nullptr;
  if (car) carsInSensor_.emplace_back(&o);
  if (!isVehicle()) return;
  if (o.compareTag(ACTION_TAG)) halt(o);
  if (car && car->isStopped) halt(o);
}

void Traffic::onTriggerExit(Collider& other) {
  GameObject& o = other.gameObject();
  if (o.compareTag(ACTION_TAG)) {
    otherObj = &o;
    invoke("resumeMove", ACTION_CLEAR_DELAY);
  }
  const Traffic* car = o.compareTag(VEHICLE_TAG) ? carBody(other) : nullptr;
  if (!car) return;
  const auto left = std::find_if(carsInSensor_.begin(), carsInSensor_.end(),
                                 [&o](const Ref<GameObject>& c) { return c.get() == &o; });
  if (left != carsInSensor_.end()) carsInSensor_.erase(left);
  if (!car->isStopped) {
    otherObj = &o;
    invoke("resumeMove", CAR_CLEAR_DELAY);
  }
}

// Judges only the object remembered last, whichever exit scheduled this call. A car that has
// left the sensor and stopped again further on is no longer in the way: waiting on it would
// leave this one standing for good, since no exit is coming to call it again; if it is still
// ahead, driving up to it halts this one again.
void Traffic::resumeMove() {
  if (!isVehicle()) return;
  GameObject* o = otherObj.get();
  if (!o) return;
  if (o->compareTag(ACTION_TAG)) go();
  if (o->compareTag(VEHICLE_TAG)) {
    const Traffic* car = o->getComponent<Traffic>();
    if (car && (!car->isStopped || !inSensor(*o))) go();
  }
}

void Traffic::onCollisionEnter(const Collision& collision) {
  if (!isVehicle() || !collision.gameObject().compareTag(ACTION_TAG)) return;
  if (SplineFollower* path = follower_.get()) {
    path->pause();
    path->setEnabled(false);
  }
  if (auto* body = gameObject().getComponent<Rigidbody>()) body->setKinematic(false);

  if (explosion && explosion->root()) {
    const auto& contacts = collision.contacts();
    const Vec3 at = contacts.empty() ? transform().position() : contacts.front().point;
    const Vec3 normal = contacts.empty() ? Vec3(0, 1, 0) : contacts.front().normal;
    engine().instantiate(*explosion->root(), at, Rotation::fromToRotation({0, 1, 0}, normal));
  }
  if (!oneTimeCheck) {
    GameConstants::carHit += 1;
    oneTimeCheck = true;
    // A wreck waits for nobody: the cars queued behind it drive on once it has gone.
    isStopped = false;
  }
  invoke("destroyCar", WRECK_LIFETIME);
}

void Traffic::destroyCar() {
  gameObject().setActive(false);
}

void Traffic::halt(GameObject& cause) {
  if (oneTimeCheck) return;
  if (SplineFollower* path = follower_.get()) path->pause();
  otherObj = &cause;
  isStopped = true;
  spinWheels(false);
}

void Traffic::go() {
  if (oneTimeCheck) return;
  if (SplineFollower* path = follower_.get()) path->resume();
  isStopped = false;
  spinWheels(true);
}

void Traffic::spinWheels(bool on) {
  for (Rotator* wheel : gameObject().getComponentsInChildren<Rotator>(true)) {
    wheel->setEnabled(on);
  }
}

}  // namespace vigil::game
