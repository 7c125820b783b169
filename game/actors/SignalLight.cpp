/*
 * Offers two methods by name through reflect; each writes one word to the log and changes no
 * state.
 */
#include "actors/SignalLight.h"

#include "core/ClassBuilder.h"
#include "core/Log.h"

namespace vigil::game {

void SignalLight::reflect(ClassBuilder& c) {
  c.method("greenSignOn", &SignalLight::greenSignOn).method("redSignOn", &SignalLight::redSignOn);
}

void SignalLight::greenSignOn() {
  Log::info("green");
}

void SignalLight::redSignOn() {
  Log::info("red");
}

}  // namespace vigil::game
