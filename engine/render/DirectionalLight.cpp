/*
 * Keeps enabled lights in a shared LiveList, so first() can answer without searching the scene.
 * Callers of first() must handle null, which means that no light is enabled.
 */
#include "render/DirectionalLight.h"

#include "render/LiveList.h"

namespace vigil {

void DirectionalLight::reflect(ClassBuilder& c) {
  c.field("color", &DirectionalLight::color);
  c.field("intensity", &DirectionalLight::intensity);
  c.field("shadows", &DirectionalLight::shadows);
  c.field("shadowStrength", &DirectionalLight::shadowStrength);
  c.field("shadowDistance", &DirectionalLight::shadowDistance);
}

void DirectionalLight::onEnable() {
  LiveList<DirectionalLight>::add(this);
}

void DirectionalLight::onDisable() {
  LiveList<DirectionalLight>::remove(this);
}

DirectionalLight* DirectionalLight::first() {
  const auto& lights = LiveList<DirectionalLight>::items();
  return lights.empty() ? nullptr : lights.front();
}

}  // namespace vigil
