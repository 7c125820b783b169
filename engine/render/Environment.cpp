/*
 * Registers enabled environments in a shared LiveList and lets current() pick the front one or
 * fall back to built-in defaults. Callers therefore get usable settings in every case and need no
 * null check.
 */
#include "render/Environment.h"

#include "render/LiveList.h"

namespace vigil {

void Environment::reflect(ClassBuilder& c) {
  // The members live in the settings base; name the component class so the builder accepts them.
  c.field<Environment, Color>("skyZenith", &Environment::skyZenith);
  c.field<Environment, Color>("skyHorizon", &Environment::skyHorizon);
  c.field<Environment, Color>("skyGround", &Environment::skyGround);
  c.field<Environment, Color>("ambientSky", &Environment::ambientSky);
  c.field<Environment, Color>("ambientGround", &Environment::ambientGround);
  c.field<Environment, bool>("fog", &Environment::fog);
  c.field<Environment, Color>("fogColor", &Environment::fogColor);
  c.field<Environment, float>("fogStart", &Environment::fogStart);
  c.field<Environment, float>("fogEnd", &Environment::fogEnd);
}

void Environment::onEnable() {
  LiveList<Environment>::add(this);
}

void Environment::onDisable() {
  LiveList<Environment>::remove(this);
}

const EnvironmentSettings& Environment::current() {
  // Static, so the returned reference stays valid. When a component is returned instead, the
  // reference lasts only as long as that component.
  static const EnvironmentSettings defaults;
  const auto& all = LiveList<Environment>::items();
  if (all.empty()) return defaults;
  return *all.front();
}

}  // namespace vigil
