/*
 * Turns requests made on a component into work for the engine that runs its scene, reached through
 * the owning object. Methods asked for by name are looked up in the component's type, and their
 * argument kind is checked before anything is scheduled or called. Delayed calls are filed under
 * the component's id, not its address. These paths need gameObject_ and type_ to be set, so they
 * cannot be used from a constructor.
 */
#include "core/Component.h"

#include "core/ComponentType.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"

namespace vigil {

// The base is built afresh and the other members take their defaults, so a copy has no object or
// type and has not awoken.
Component::Component(const Component& other) : Object(), enabled_(other.enabled_) {}

Transform& Component::transform() const {
  return gameObject_->transform();
}

Engine& Component::engine() const {
  return gameObject_->scene().engine();
}

bool Component::hooks(Hook hook) const {
  return has(type_->hooks, hook);
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component not yet attached just keeps the flag, which refresh reads later.
  if (gameObject_) engine().refresh(*this);
}

void Component::invoke(std::string_view method, float delay) {
  const Method* m = type_->findMethod(method);
  if (!m) {
    Log::error("method not found: " + type_->name + "." + std::string(method));
    return;
  }
  if (m->arg != ArgKind::None) {
    Log::error("method " + type_->name + "." + std::string(method) + " takes a " +
               toString(m->arg) + " and cannot be invoked without one");
    return;
  }
  engine().scheduleCall(*this, *m, delay);
}

void Component::cancelInvoke() {
  engine().delayedCalls().cancel(id());
}

void Component::cancelInvoke(std::string_view method) {
  engine().delayedCalls().cancel(id(), method);
}

bool Component::isInvoking(std::string_view method) const {
  return engine().delayedCalls().pending(id(), method);
}

RoutineHandle Component::startRoutine(Routine routine) {
  // Refused up front, because a routine starts running inside this call.
  if (!gameObject_->activeInHierarchy()) {
    Log::error("routine of " + type_->name + " on " + gameObject_->path() +
               " not started: the object is inactive");
    return {};
  }
  const FrameClock& clock = engine().clock();
  return engine().routines().start(*this, std::move(routine), clock.frameCount, clock.time,
                                   clock.unscaledTime);
}

void Component::stopRoutine(RoutineHandle handle) {
  engine().routines().stop(handle);
}

void Component::stopAllRoutines() {
  ObjectTable::global().bumpEpoch(id());
}

bool Component::callMethod(std::string_view method, const MethodArg& arg) {
  const Method* m = type_->findMethod(method);
  if (!m) {
    Log::error("method not found: " + type_->name + "." + std::string(method));
    return false;
  }
  // The kinds must match exactly: an int is not converted for a method that takes a float.
  if (m->arg != kindOf(arg)) {
    Log::error("method " + type_->name + "." + std::string(method) + " takes " + toString(m->arg) +
               ", not " + toString(kindOf(arg)));
    return false;
  }
  m->call(*this, arg);
  return true;
}

}  // namespace vigil
