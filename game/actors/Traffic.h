#pragma once

#include <vector>

#include "core/Asset.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "scene_io/Prefab.h"

namespace vigil {
class ClassBuilder;
class Collider;
class Collision;
class GameObject;
class SplineFollower;
}  // namespace vigil

namespace vigil::game {

// A city car on its path. It waits while something tagged "Action" (the player's vehicle) or a
// car that is itself waiting is in the sensing trigger in front of it, drives on a few seconds
// after the way is clear, and when an "Action" object rams it, it explodes, leaves its path to
// the physics engine and is gone 5 s later.
class Traffic : public Component {
 public:
  AssetRef<Prefab> explosion;
  bool isStopped = false;     // waiting; read by the cars behind
  Ref<GameObject> otherObj;   // whose departure is being waited for
  bool oneTimeCheck = false;  // the crash has been counted

  static void reflect(ClassBuilder& c);
  void awake() override;

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;

  void resumeMove();
  void destroyCar();

 private:
  void halt(GameObject& cause);
  void go();
  void spinWheels(bool on);
  // The car whose body is `other`; a car's sensor touching this one's body is not a car in
  // this one's way, or a waiting car would stop the car it queues behind.
  static const Traffic* carBody(const Collider& other);
  bool isVehicle() const;
  bool inSensor(const GameObject& car) const;

  Ref<SplineFollower> follower_;
  // The car bodies in the sensor, an entry per collider touching it.
  std::vector<Ref<GameObject>> carsInSensor_;
};

}  // namespace vigil::game
