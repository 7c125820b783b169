#pragma once

#include <string>
#include <string_view>

#include "core/Hook.h"
#include "core/MethodArg.h"
#include "core/Object.h"
#include "core/Routine.h"

namespace vigil {

class Collider;
class Collision;
struct ComponentType;
class Engine;
class GameObject;
class Transform;

// Base of every behaviour. Override only the hooks the class needs, as public members: the
// engine finds out per class which hooks are overridden and calls nothing else.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const ComponentType& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object active in its hierarchy, in a running scene.
  bool isActiveAndEnabled() const { return live_; }

  // Calls this component's method by name after `delay` seconds of scaled game time. An unknown
  // name logs "method not found" and schedules nothing.
  void invoke(std::string_view method, float delay);
  void cancelInvoke();
  void cancelInvoke(std::string_view method);
  bool isInvoking(std::string_view method) const;

  // Runs the routine at once up to its first wait; the engine resumes it from then on, until
  // it ends, this object becomes inactive or this component is destroyed.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  // Calls a method registered by name with an argument of the kind it takes; false (and one
  // logged error) when there is no such method or the argument does not fit.
  bool callMethod(std::string_view method, const MethodArg& arg = {});

  Engine& engine() const;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool) {}
  virtual void onApplicationQuit() {}

 protected:
  // Copies keep the settings of the original but none of its place in the world.
  Component(const Component& other);

 private:
  friend class GameObject;
  friend class Engine;
  friend class FrameLists;
  friend class RoutineRunner;
  template <class T>
  friend struct ComponentFactory;

  bool hooks(Hook hook) const;

  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroying_ = false;
  bool pendingStart_ = false;
  int listIndex_[3] = {-1, -1, -1};
};

}  // namespace vigil
